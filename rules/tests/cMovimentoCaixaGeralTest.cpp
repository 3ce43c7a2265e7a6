// General cash entries on a real database: the audit history with the
// title number, the movement number, the tolerant read, the equal-entry
// check and the delete of a missing entry.
#include "EntidadesFixture.h"

#include <rules/cMovimentoCaixaGeral.h>

#include <dlg/Dialogs.h>
#include <rt/Locale.h>

namespace {

class MovimentoCaixaGeral : public EntidadesTest {
protected:
    static std::shared_ptr<cMovimentoCaixaGeral> Lancamento() {
        auto m = std::make_shared<cMovimentoCaixaGeral>();
        m->CodigoEmpresa = 3;
        m->Data = rt::DateSerial(2024, 1, 31);
        m->CodigoBanco = 4;
        m->NomeBanco = "COFRE";
        m->NumeroConta = "1.1.1";
        m->CreditoOuDebito = "C";
        m->valor = rt::Currency::Parse("99.9");
        m->CodigoHistorico = 1;
        m->NumeroDuplicata = "123/1";
        m->ComplementoHistorico = "TRANSFERENCIA DO PORTADOR 2";
        m->SerieNota = "NF";
        m->Conciliado = "N";
        m->TipoDefinicaoPessoa = 2;
        return m;
    }
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(MovimentoCaixaGeral, TheAuditHistoryNamesTheTitleUnlessTheHistoryDoes) {
    struct Caso {
        const char* duplicata;
        const char* historico;
        const char* auditado;
    };
    const Caso casos[] = {
        {"123/1", "TRANSFERENCIA DO PORTADOR 2", "123/1 TRANSFERENCIA DO PORTADOR 2"},
        {"ab-1", "pgto AB-1 recebido", "pgto AB-1 recebido"},
        {"", "TRANSFERENCIA", "TRANSFERENCIA"},
    };
    int32_t numero = 0;
    for (const auto& c : casos) {
        auto m = Lancamento();
        m->NumeroDuplicata = c.duplicata;
        m->ComplementoHistorico = c.historico;
        ASSERT_TRUE(m->Incluir("Transferência de Especie", int32_t{5}, ""));
        ++numero;
        EXPECT_EQ(m->NumeroIdentificador, numero);
        EXPECT_EQ(Auditoria().back(), "2024-01-31|14:05:09|5||Lançamento no caixa geral: " + std::string(c.auditado) +
                                          ", Valor R$: 99,90, Ident." + std::to_string(numero) +
                                          "|Transferência de Especie|TELA PRINCIPAL|NF");
    }
    EXPECT_EQ(Consulta("SELECT numero_identificador, numero_do_movimento, tipo_definicao_pessoa FROM movimento_caixa_geral "
                       "ORDER BY 1"),
              (std::vector<std::string>{"1|1|2", "2|2|2", "3|3|2"}));
}

TEST_F(MovimentoCaixaGeral, ReadsTolerateANullAndTheEqualEntryCheckLooksAtSixColumns) {
    ASSERT_TRUE(Lancamento()->Incluir("Transferência de Especie", int32_t{5}, ""));
    Db().Exec("UPDATE movimento_caixa_geral SET nome_banco = NULL");
    cMovimentoCaixaGeral lido;
    lido.NomeBanco = "antes";
    ASSERT_TRUE(lido.LocalizarCodigo(3, 1));
    EXPECT_EQ(lido.NomeBanco, "antes");
    EXPECT_EQ(lido.valor, rt::Currency::Parse("99.9"));
    EXPECT_EQ(lido.NumeroConta, "1.1.1");
    EXPECT_FALSE(lido.LocalizarCodigo(3, 2));

    auto igual = Lancamento();
    igual->CodigoBanco = 77;                 // other columns differ
    igual->ComplementoHistorico = "outro";
    EXPECT_TRUE(igual->ExisteNoMovimento());
    igual->valor = rt::Currency::Parse("99.91");
    EXPECT_FALSE(igual->ExisteNoMovimento());
}

TEST_F(MovimentoCaixaGeral, DeletingAMissingEntrySaysSo) {
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cMovimentoCaixaGeral().Excluir(3, 42, "Caixa Geral", "5", "ANA", "x", "10"));
    EXPECT_EQ(caixas->LastBox().prompt, "Título Não Localizado para Exclusão!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);

    ASSERT_TRUE(Lancamento()->Incluir("Transferência de Especie", int32_t{5}, ""));
    ASSERT_TRUE(cMovimentoCaixaGeral().Excluir(3, 1, "Caixa Geral", "5", "ANA", "transf", "99,9"));
    EXPECT_EQ(Linhas("movimento_caixa_geral"), 0);
    EXPECT_NE(Auditoria().back().find("Exclusão no caixa geral: transf, Valor R$: 99,90, Ident.1"), std::string::npos);
}

} // namespace
