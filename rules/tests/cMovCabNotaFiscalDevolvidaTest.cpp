// Returned invoices on a real database: the header and an item as given,
// the header numbered from the outgoing invoices' series.
#include "EntidadesFixture.h"

#include <rules/cMovCabNotaFiscalDevolvida.h>
#include <rules/cMovimentoCabecalhoSaida.h>
#include <rules/cMovimentoNotaFiscalDevolvida.h>

namespace {

// Stores a returned invoice header and one of its items, then reads the rows back and checks how
// both are numbered. The caller draws each number and puts it in the object before Incluir, which
// uses it as it stands. The header's series is shared with outgoing invoices, while the items have
// their own.
class NotaDevolvida : public EntidadesTest {
protected:
    // Both sequences are restarted so that the first number drawn is 1 in each test, which the
    // expected numbers rely on.
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
                  "ALTER SEQUENCE movimento_cabecalho_nota_fiscal_saida_sequencia_seq RESTART; "
                  "ALTER SEQUENCE movimento_nota_fiscal_devolvida_codigo_seq RESTART");
    }
};

TEST_F(NotaDevolvida, AReturnAndItsItemAreStoredAsGiven) {
    LigaReplicacao(3);
    cMovCabNotaFiscalDevolvida c;
    c.Empresa = 3;
    c.Sequencia = c.ProximaSequencia();
    c.DataEmissao = rt::DateSerial(2024, 1, 31);
    c.NomeCliente = "Loja d'Água";
    c.TrocaMercadoria = 1;
    c.TotalNota = rt::Currency::Parse("99.9");
    c.Outros = "troca";
    ASSERT_TRUE(c.Incluir());
    // Replication is on for store 3, so the first sequence value 1 becomes 31.
    EXPECT_EQ(c.Sequencia, 31);
    // The return date was never set and is stored as NULL, while the data column holds the
    // fixture's current time although the test sets none.
    EXPECT_EQ(Consulta("SELECT sequencia, nome_do_cliente, data_emissao_devolvida, troca_mercadoria, total_da_nota, "
                       "outros, data FROM movimento_cabecalho_nota_fiscal_devolvida"),
              std::vector<std::string>{"31|Loja d'Água|<NULL>|1|99.9000|troca|2024-01-31 14:05:09"});

    cMovimentoNotaFiscalDevolvida i;
    i.Empresa = 3;
    i.Sequencia = 31;
    i.SequenciaDevolvida = 12;
    i.CodigoProduto = "100";
    i.Quantidade = rt::Currency::Parse("2");
    i.DescontoProduto = 0.5;
    i.PkCodigo = i.ProximoPkCodigo(0);
    ASSERT_TRUE(i.Incluir());
    // The two 31s have different origins: pk_codigo is drawn from the item series, sequencia
    // points to the header. They agree only because both sequences were restarted.
    EXPECT_EQ(Consulta("SELECT pk_codigo, sequencia, sequencia_devolvida, quantidade, desconto_produto "
                       "FROM movimento_nota_fiscal_devolvida"),
              std::vector<std::string>{"31|31|12|2.0000|0.5000"});
    EXPECT_EQ(Linhas("replicacao"), 2);

    caixas->ExpectMsgBox();
    // A taken number is reported and not replaced by a fresh one, unlike cDuplicataReceber's
    // Incluir with number 0.
    EXPECT_FALSE(i.Incluir());  // its number is taken
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Produtos Devolvidos");
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na inclusão do registro!\n", 0), 0u);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(c.Incluir());
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Dados Devolvidos");
}

TEST_F(NotaDevolvida, ReturnsAndOutgoingInvoicesDrawFromOneSeries) {
    const int32_t saida = cMovimentoCabecalhoSaida().ProximaSequencia();
    cMovCabNotaFiscalDevolvida c;
    // One shared sequence makes the three draws consecutive, so a return and an outgoing invoice
    // cannot get the same number from it.
    EXPECT_EQ(c.ProximaSequencia(), saida + 1);
    EXPECT_EQ(cMovimentoCabecalhoSaida().ProximaSequencia(), saida + 2);
    conexao->FechaConexaoGeral();
    // Two boxes are announced for the two numbering calls that follow. Each fails on the closed
    // connection and answers the default 1, bare because replication is off in this test.
    caixas->ExpectMsgBox().ExpectMsgBox();
    EXPECT_EQ(c.ProximaSequencia(), 1);
    EXPECT_EQ(cMovimentoNotaFiscalDevolvida().ProximoPkCodigo(0), 1);
}

} // namespace
