// The e-commerce sale record and the outgoing-document series.
#include "EntidadesFixture.h"

#include <rules/cMovimentoCabecalhoSaida.h>
#include <rules/cVendasEcommerce.h>

namespace {

class VendasEcommerce : public EntidadesTest {
protected:
    // The tests only change sales, never insert them, so one is put in by hand: order 500 of store
    // 3, with situation 0.
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM venda_ecommerce; INSERT INTO venda_ecommerce (empresa, codigo_cabecalho_orcamento, "
                  "situacao_faturamento) VALUES (3, 500, 0);"
                  "ALTER SEQUENCE movimento_cabecalho_nota_fiscal_saida_sequencia_seq RESTART");
    }
};

TEST_F(VendasEcommerce, TheBillingSituationIsRecordedWithoutReplication) {
    // Replication must be on for the count of 0 below to mean anything; with it off no row would
    // be written anyway.
    LigaReplicacao(3);
    cVendasEcommerce v;
    v.SituacaoFaturamento = 2;
    ASSERT_TRUE(v.Alterar(3, 500));
    EXPECT_EQ(Valor("SELECT situacao_faturamento FROM venda_ecommerce"), "2");
    EXPECT_FALSE(v.Alterar(3, 501));
    EXPECT_EQ(Linhas("replicacao"), 0);
}

TEST_F(VendasEcommerce, OutgoingNumbersCarryThePrefixAndFallBackOnOne) {
    LigaReplicacao(4);
    Db().Exec("SELECT setval('movimento_cabecalho_nota_fiscal_saida_sequencia_seq', 901)");
    // The sequence stands at 901, so the next value is 902, and prefix 4 in front gives 4902.
    EXPECT_EQ(cMovimentoCabecalhoSaida().ProximaSequencia(), 4902);
    conexao->FechaConexaoGeral();
    // This failure is shown in a message box, not in the input box of the entities' handler.
    caixas->ExpectMsgBox();
    EXPECT_EQ(cMovimentoCabecalhoSaida().ProximaSequencia(), 1);
    // rfind with position 0 can match only at the very start, so the prompt must begin with the
    // error number 91.
    EXPECT_EQ(caixas->LastBox().prompt.rfind("91 - ", 0), 0u);
}

} // namespace
