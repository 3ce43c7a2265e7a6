// Controlled products and client licences on a real database: rows the
// caller numbers, updates by the object's own id, tolerant reads.
#include "EntidadesFixture.h"

#include <rules/cClienteLicencaPF.h>
#include <rules/cProdutoControladoPF.h>

namespace {

class ControladosPF : public EntidadesTest {
protected:
    // The tests write fixed ids and read these tables without a filter, so rows left by an earlier
    // test would upset both.
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM tb_cliente_licenca_pf_produtos; DELETE FROM tb_produto_controlado_pf; "
                  "DELETE FROM tb_cliente_licenca_pf");
    }
};

TEST_F(ControladosPF, AlterarChangesOnlyTheRowOfTheObjectsOwnId) {
    LigaReplicacao(3);
    for (int id : {7, 8}) {
        cProdutoControladoPF p;
        p.PcpfId = id;
        p.PcpfProdFk = "10" + std::to_string(id);
        p.PcpfUnidade = "KG";
        p.PcpfQuantidade = rt::Currency::Parse("2.5");
        p.PcpfUsuarioFk = 5;
        // Half a day added to the date is noon; the row is expected to show the day alone.
        p.PcpfDataAlteracao = rt::Date(rt::DateSerial(2024, 1, 31).ToOle() + 0.5);
        int32_t empresa = 3;
        ASSERT_TRUE(p.Incluir(empresa));
    }
    cProdutoControladoPF p;
    ASSERT_TRUE(p.LocalizarCodigo(0, 7));
    EXPECT_EQ(p.PcpfProdFk, "107");
    p.PcpfUnidade = "L";
    // The object holds id 7 while the argument says 8: row 7 turns to "L" and row 8 keeps "KG".
    ASSERT_TRUE(p.Alterar(3, 8));  // pSequencia plays no part
    EXPECT_EQ(Consulta("SELECT pk_codigo, unidade, quantidade, data_alteracao FROM tb_produto_controlado_pf ORDER BY 1"),
              (std::vector<std::string>{"7|L|2.5000|2024-01-31", "8|KG|2.5000|2024-01-31"}));

    // Emptied so that the count below sees only what the two failed calls might have written.
    Db().Exec("DELETE FROM replicacao");
    p.PcpfId = 99;
    EXPECT_FALSE(p.Alterar(3, 7));
    EXPECT_FALSE(p.Excluir(3, 99));
    EXPECT_EQ(Linhas("replicacao"), 0);
    // Unlike Alterar, Excluir goes by its argument: the object's id is still 99, yet row 8 is the
    // one deleted.
    ASSERT_TRUE(p.Excluir(3, 8));
    EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{"DELETE FROM tb_produto_controlado_pf WHERE pk_codigo = 8"});
}

TEST_F(ControladosPF, ALicenceWithoutValidityAndATolerantRead) {
    cClienteLicencaPF l;
    l.ClpfId = 20;
    l.ClpfClienteFk = 44;
    l.ClpfLicencaPf = "PF-123";
    int32_t empresa = 3;
    // The validity is never set, and the column must be NULL after the insert and still after the
    // change.
    ASSERT_TRUE(l.Incluir(empresa));
    // The 0 does no harm, since the row is found by the object's ClpfId, 20.
    ASSERT_TRUE(l.Alterar(3, 0));
    EXPECT_EQ(Valor("SELECT coalesce(validade::text, 'nula') FROM tb_cliente_licenca_pf"), "nula");

    Db().Exec("UPDATE tb_cliente_licenca_pf SET licenca_pf = NULL");
    cClienteLicencaPF lida;
    // A value set beforehand shows whether the read touches the property: the NULL column leaves
    // "antes" in place, while the client is still read as 44.
    lida.ClpfLicencaPf = "antes";
    ASSERT_TRUE(lida.LocalizarCodigo(0, 20));
    EXPECT_EQ(lida.ClpfLicencaPf, "antes");
    EXPECT_EQ(lida.ClpfClienteFk, 44);
    EXPECT_FALSE(lida.LocalizarCodigo(0, 21));

    // A failure goes to the handler with its origin.
    l.ClpfId = 30;
    l.ClpfClienteFk = 0;
    l.ClpfLicencaPf = std::string(61, 'x');
    // The handler asks the user through an input box, so the answer has to be lined up before the
    // failing call. Incluir itself answers false and does not throw.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(l.Incluir(empresa));
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cClienteLicencaPF - Incluir");
}

} // namespace
