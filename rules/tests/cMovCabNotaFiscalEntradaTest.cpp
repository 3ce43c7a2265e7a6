// Incoming invoices on a real database: the header with its audit row and
// exact history, for good or in conference (the _tmp tables), the SPED
// situation as a number, its items with their one supplier, the deletes of
// an invoice replicated under its store, and the numbering.
#include "EntidadesFixture.h"

#include <rules/cMovCabNotaFiscalEntrada.h>
#include <rules/cMovNotaFiscalEntrada.h>

#include <core/testing/OutraEstacao.h>

#include <rt/Error.h>
#include <rt/Locale.h>

namespace {

class NotaEntrada : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_entrada_tmp; DELETE FROM movimento_nota_fiscal_entrada_tmp; "
                  "DELETE FROM tb_movimentacoes_fiscais_efetivadas; DELETE FROM log_senhas; "
                  // The supplier the invoices name.
                  "DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social) VALUES (9, 'ACME'); "
                  "ALTER SEQUENCE movimento_cabecalho_nota_fiscal_entrada_sequencia_seq RESTART; "
                  "ALTER SEQUENCE movimento_nota_fiscal_entrada_codigo_seq RESTART");
    }

    static cMovCabNotaFiscalEntrada Cabecalho() {
        cMovCabNotaFiscalEntrada c;
        c.Empresa = 3;
        c.Numero = 123;
        c.Serie = "1";
        c.CodigoFornecedor = 9;
        c.TotalNota = 1500.5;
        c.NomeFornecedor = "ACME";
        c.DataEntrada = rt::DateSerial(2025, 2, 3);
        c.Sequencia = 77;
        c.CodigoSituacaoDocumento = "00";
        c.NotaComplementar = 1;
        c.PrazoMedio = rt::Currency::Parse("12.5");
        return c;
    }

    static cMovNotaFiscalEntrada Item(const char* pk, const char* produto) {
        cMovNotaFiscalEntrada i;
        i.Empresa = 3;
        i.DataEntrada = rt::DateSerial(2025, 2, 3);
        i.Numero = 123;
        i.Serie = "1";
        i.CodigoDoFornecedor = 5;
        i.CodigoFornecedor = 9;
        i.Sequencia = 77;
        i.CodigoProduto = produto;
        i.Quantidade = 2.5;
        i.checalote = 1;
        i.PkCodigo(pk);
        return i;
    }

    bool Inclui(cMovCabNotaFiscalEntrada& c, bool separacao) {
        std::string tela = "Entrada de Notas";
        std::string nome = "Ana";
        int32_t usuario = 5;
        return c.Incluir(separacao, tela, usuario, nome);
    }

    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(NotaEntrada, AnEntryForGoodWritesItsAuditRowItsHeaderAndItsMark) {
    LigaReplicacao(3);
    auto c = Cabecalho();
    ASSERT_TRUE(Inclui(c, false));
    EXPECT_EQ(Auditoria(), std::vector<std::string>{
                               "2024-01-31|14:05:09|5|Ana|Inclusão da Nota Fiscal de Entrada: 123, Valor R$: 1.500,50 - "
                               "ACME,Data de Entrada: 03/02/2025 Seq.77|Entrada de Notas|TELA PRINCIPAL|NF"});
    EXPECT_EQ(Consulta("SELECT empresa, sequencia, numero, data_de_entrada, data_de_emissao, total_da_nota, "
                       "codigo_situacao_sped, nf_complementar, prazo_medio, data "
                       "FROM movimento_cabecalho_nota_fiscal_entrada"),
              std::vector<std::string>{"3|77|123|2025-02-03|<NULL>|1500.5000|0|1|12.5000|2024-01-31 14:05:09"});
    EXPECT_EQ(Consulta("SELECT fk_empresa, fk_entrada FROM tb_movimentacoes_fiscais_efetivadas"),
              std::vector<std::string>{"3|77"});
    const auto replicadas = Descricoes("replicacao");
    ASSERT_EQ(replicadas.size(), 1u);
    // nf_complementar quoted, the SPED situation a number, then the moment and the term.
    EXPECT_NE(replicadas[0].find(", '1', 0.0000000, 0, '2024-01-31 14:05:09', 12.5000000, 0, 0 )"), std::string::npos)
        << replicadas[0];
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada_tmp"), 0);

    auto a = Item("1", "100");
    auto b = Item("2", "200");
    bool separacao = false;
    ASSERT_TRUE(a.Incluir(separacao));
    ASSERT_TRUE(b.Incluir(separacao));
    EXPECT_EQ(Consulta("SELECT pk_codigo, codigo_do_fornecedor, codigo_fornecedor, quantidade, checa_lote "
                       "FROM movimento_nota_fiscal_entrada ORDER BY pk_codigo"),
              (std::vector<std::string>{"1|9|9|2.5000|1", "2|9|9|2.5000|1"}));
}

TEST_F(NotaEntrada, AnEntryInConferenceGoesToTheTemporaryTablesOnly) {
    auto c = Cabecalho();
    ASSERT_TRUE(Inclui(c, true));
    auto i = Item("1", "100");
    bool separacao = true;
    ASSERT_TRUE(i.Incluir(separacao));
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada_tmp"), 1);
    EXPECT_EQ(Linhas("movimento_nota_fiscal_entrada_tmp"), 1);
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada"), 0);
    EXPECT_EQ(Linhas("movimento_nota_fiscal_entrada"), 0);
    EXPECT_EQ(Linhas("tb_movimentacoes_fiscais_efetivadas"), 0);
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas"),
              "Inclusão de entrada em conferência: 123, Valor R$: 1.500,50 - ACME,Data de Entrada: 03/02/2025 Seq.77");
}

TEST_F(NotaEntrada, ASituationCodeThatIsNoNumberStopsTheHeaderBeforeAnythingIsWritten) {
    auto c = Cabecalho();
    c.CodigoSituacaoDocumento = "";
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Inclui(c, false));
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na atualização da cabeçalho da nota ", 0), 0u);
    EXPECT_EQ(caixas->LastBox().Icon(), 0);
    EXPECT_EQ(Linhas("log_senhas"), 0);
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada"), 0);

    // A header that is refused keeps its audit row, the record of the attempt.
    auto primeira = Cabecalho();
    ASSERT_TRUE(Inclui(primeira, false));
    auto repetida = Cabecalho();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Inclui(repetida, false));  // store and sequence taken
    EXPECT_EQ(Linhas("log_senhas"), 2);
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada"), 1);
    EXPECT_EQ(Linhas("tb_movimentacoes_fiscais_efetivadas"), 1);
}

// Another workstation is deleting the invoice's billing form, or its
// supplier (the row taken, no invoice found, deleted, not committed): the
// invoice waits for it, finds the registration gone and is refused with the
// header's box; no header is stored.
TEST_F(NotaEntrada, ASupplierOrBillingFormDeletedByAnotherWorkstationIsNotNamed) {
    struct Caso {
        const char* tabela;
        int32_t codigo;
        const char* caixa;
    };
    const Caso casos[] = {{"forma_faturamento", 5, "Forma de faturamento 5 não cadastrada."},
                          {"fornecedor", 9, "Fornecedor 9 não cadastrado."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        Db().Exec("DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM forma_faturamento; "
                  "INSERT INTO forma_faturamento (codigo, descricao, empresa) VALUES (5, 'COMPRA', 3); "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (9, 'ACME') ON CONFLICT DO NOTHING");
        const std::string onde = std::string(c.tabela) + " WHERE codigo = " + std::to_string(c.codigo);
        auto cabecalho = Cabecalho();
        cabecalho.TipoDocumento = 5;
        caixas->Clear();
        caixas->ExpectMsgBox();
        EXPECT_FALSE(outra_estacao::ComTransacaoAberta(Db().OdbcConnectionString(),
                                                       {"SELECT 1 FROM " + onde + " FOR UPDATE", "DELETE FROM " + onde},
                                                       [&] { return Inclui(cabecalho, false); }));
        EXPECT_NE(caixas->LastBox().prompt.find(c.caixa), std::string::npos) << caixas->LastBox().prompt;
        EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada"), 0);
        EXPECT_EQ(Linhas("tb_movimentacoes_fiscais_efetivadas"), 0);
    }
}

TEST_F(NotaEntrada, AnInvoiceIsDeletedWholeAndReplicatedUnderItsStore) {
    LigaReplicacao(3);
    auto c = Cabecalho();
    ASSERT_TRUE(Inclui(c, false));
    bool separacao = false;
    auto a = Item("1", "100");
    auto b = Item("2", "200");
    ASSERT_TRUE(a.Incluir(separacao));
    ASSERT_TRUE(b.Incluir(separacao));
    Db().Exec("DELETE FROM replicacao");

    cMovNotaFiscalEntrada itens;
    EXPECT_FALSE(itens.Excluir(3, rt::DateSerial(2025, 2, 3), 123, "2", 9));  // another series
    ASSERT_TRUE(itens.Excluir(3, rt::DateSerial(2025, 2, 3), 123, "1", 9));
    EXPECT_EQ(Linhas("movimento_nota_fiscal_entrada"), 0);
    cMovCabNotaFiscalEntrada nova;  // its Empresa is 0
    ASSERT_TRUE(nova.Excluir(3, rt::DateSerial(2025, 2, 3), 123, "1", 9));
    EXPECT_EQ(Linhas("movimento_cabecalho_nota_fiscal_entrada"), 0);
    EXPECT_EQ(Consulta("SELECT empresa, descricao FROM replicacao ORDER BY codigo"),
              (std::vector<std::string>{
                  "3|DELETE FROM movimento_nota_fiscal_entrada WHERE empresa = 3 AND data_de_entrada = '2025-02-03' "
                  "AND numero = 123 AND serie = '1' AND codigo_do_fornecedor = 9",
                  "3|DELETE FROM movimento_cabecalho_nota_fiscal_entrada WHERE empresa = 3 AND data_de_entrada = "
                  "'2025-02-03' AND numero = 123 AND serie = '1' AND codigo_do_fornecedor = 9"}));
    EXPECT_FALSE(nova.Excluir(3, rt::DateSerial(2025, 2, 3), 123, "1", 9));
}

TEST_F(NotaEntrada, NumbersCarryThePrefixAndTheItemsNumberIsANumber) {
    LigaReplicacao(3);
    Db().Exec("SELECT setval('movimento_nota_fiscal_entrada_codigo_seq', 1546)");
    EXPECT_EQ(cMovNotaFiscalEntrada().ProximoPkCodigo(0), 31547);
    EXPECT_EQ(cMovCabNotaFiscalEntrada().ProximaSequencia(), 31);  // its own sequence's first number, prefixed

    cMovNotaFiscalEntrada i;
    i.PkCodigo("42");
    EXPECT_EQ(i.PkCodigo(), "42");
    try {
        i.PkCodigo("");
        ADD_FAILURE() << "an empty number must not be taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::TypeMismatch);
    }

    conexao->FechaConexaoGeral();
    caixas->ExpectMsgBox().ExpectMsgBox();
    EXPECT_EQ(cMovNotaFiscalEntrada().ProximoPkCodigo(0), 31);
    EXPECT_EQ(cMovCabNotaFiscalEntrada().ProximaSequencia(), 1);
    EXPECT_EQ(caixas->LastBox().prompt.rfind("91 - ", 0), 0u);
    bool separacao = false;
    caixas->ExpectInputBox("");
    EXPECT_FALSE(i.Incluir(separacao));
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cMovNotaFiscalEntrada - Incluir");
}

} // namespace
