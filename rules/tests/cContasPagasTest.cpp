// Paid payables on a real database: the time written on insert and on
// update, a delete that needs its link row, and a missing title whose link
// row is not lost.
#include "EntidadesFixture.h"

#include <rules/cContasPagas.h>

#include <dlg/Dialogs.h>
#include <rt/Locale.h>

namespace {

class ContasPagas : public EntidadesTest {
protected:
    static std::shared_ptr<cContasPagas> Pago() {
        auto t = std::make_shared<cContasPagas>();
        t->Empresa = 3;
        t->NumeroDocumento = "NF 9";
        t->Nome = "Fornecedor";
        t->TipoDocumento = 4;
        t->ValorAPagar = rt::Currency::Parse("100");
        t->ValorPago = rt::Currency::Parse("100");
        t->NumeroNf = 9;
        t->SeqContasApagar = 1;
        t->CodUsuario = 5;
        t->Data = rt::DateSerial(2024, 1, 31);
        t->Hora = "9:05:03";
        return t;
    }
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(ContasPagas, TheTimeIsWrittenAsATimeOnInsertAndAsItIsOnUpdate) {
    auto t = Pago();
    ASSERT_TRUE(t->Incluir("Contas Pagas"));
    EXPECT_EQ(t->Sequencia, 1);
    EXPECT_EQ(Consulta("SELECT hora, numero_nf FROM contas_pagas"), std::vector<std::string>{"09:05:03|9"});
    EXPECT_EQ(Auditoria().back(), "2024-01-31|14:05:09|5||Inclusão do título pago: NF 9, Valor R$: 100,00 - Fornecedor, "
                                  "Seq.1|Contas Pagas|TELA PRINCIPAL|NF");
    EXPECT_EQ(Consulta("SELECT fk_tipo_documento_pagar, fk_titulo_pago FROM tb_tipo_documento_titulo"),
              std::vector<std::string>{"4|1"});
    ASSERT_TRUE(t->Alterar(3, 1, "Contas Pagas"));
    EXPECT_EQ(Valor("SELECT hora FROM contas_pagas"), "9:05:03");

    cContasPagas lido;
    ASSERT_TRUE(lido.LocalizarCodigo(3, 1));
    EXPECT_EQ(lido.Data, rt::DateSerial(2024, 1, 31));
    // A NULL recording date stops the copy: the row is found all the same.
    Db().Exec("UPDATE contas_pagas SET data = NULL");
    caixas->ExpectMsgBox();
    EXPECT_TRUE(lido.LocalizarCodigo(3, 1));
    EXPECT_EQ(caixas->LastBox().prompt.rfind("94 - ", 0), 0u) << caixas->LastBox().prompt;
}

TEST_F(ContasPagas, ExcluirNeedsTheLinkRowAndAMissingTitleKeepsIt) {
    Db().Exec("INSERT INTO contas_pagas (empresa, sequencia, data) VALUES (3, 20, '2024-01-31')");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cContasPagas().Excluir(3, 20, 5, "", "Contas Pagas", "NF", "F", "1", 4));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível desbloquear o registro!");
    EXPECT_EQ(Linhas("contas_pagas"), 1);

    // The link row is there but the title is not: the link row stays.
    Db().Exec("INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_pagar, fk_titulo_pago) VALUES (3, 4, 21)");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cContasPagas().Excluir(3, 21, 5, "", "Contas Pagas", "NF", "F", "1", 4));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro não localizado para Exclusão!\r");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!'");
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo"), 1);

    Db().Exec("INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_pagar, fk_titulo_pago) VALUES (3, 4, 20)");
    ASSERT_TRUE(cContasPagas().Excluir(3, 20, 5, "", "Contas Pagas", "NF", "F", "1", 4));
    EXPECT_EQ(Linhas("contas_pagas"), 0);
    EXPECT_NE(Auditoria().back().find("Exclusão do título pago: NF, Valor R$: 1,00 - F, Seq.20"), std::string::npos);
}

} // namespace
