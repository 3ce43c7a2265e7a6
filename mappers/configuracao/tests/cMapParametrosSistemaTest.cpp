/*
 * Checks how a company's row of dados_impressora, with its group levels from niveis_codigo_grupo,
 * becomes a cDPParametrosSistema object, and which missing or Null data the read tolerates. The
 * tests write rows with Db().Exec, read them through cMapParametrosSistema and compare the fields;
 * Le wraps the read by company, and some tests call the mapper directly to watch the pointer they
 * passed. Boxes are announced and counted through caixas, which tells a quiet "not found" from a
 * reported failure. An expected box is announced before the call that raises it.
 */
#include "MapeadoresConfiguracaoFixture.h"

#include <mappers/configuracao/cMapParametrosSistema.h>

#include <domain/empresa/cDPParametrosSistema.h>

#include <rt/Collection.h>

namespace {

class ParametrosTest : public MapeadoresConfiguracaoTest {
protected:
    // GoogleTest runs this even after a failed ASSERT, so a dropped column does not reach the next
    // test. IF NOT EXISTS turns each statement into a no-op when the column is still there.
    void TearDown() override {
        // A test that took a column away gives it back for the next.
        Db().Exec("ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS utiliza_dravix_commerce smallint DEFAULT 0; "
                  "ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS tempo_reposicao_produto smallint");
        MapeadoresConfiguracaoTest::TearDown();
    }
    // Empresa is the key of the read, so it is set before the call. A false return becomes
    // nullptr, which lets a test stop at ASSERT_NE before touching the fields.
    std::shared_ptr<cDPParametrosSistema> Le(int32_t empresa) {
        auto p = std::make_shared<cDPParametrosSistema>();
        p->Empresa = empresa;
        if (!cMapParametrosSistema().PreencheDPParametrosSistema(p)) return nullptr;
        return p;
    }
};

TEST_F(ParametrosTest, LinhaDaEmpresaComNiveisEMascaras) {
    // Company 4's row differs from company 3's in the flags and masks and has no row of levels, so
    // a read that ignored fk_empresa would show in the values below.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, decimal_custo, decimal_estoque, decimal_venda, "
              "tempo_reposicao_produto, juros_composto, multa, replica_informacoes_cadastro, somente_vendas_em_aberto, "
              "utiliza_dravix_commerce, especie_padrao_venda, conta_contabil_fornecedor) VALUES "
              "(3, '9.9.99.999.99', 3, 0, 2, 15, 1, 2.5, 1, NULL, 1, NULL, 211), (4, '9', 2, 2, 2, 0, 0, 0, 2, 1, 0, 'NF', 0); "
              "INSERT INTO niveis_codigo_grupo VALUES (3, '3', '3', NULL)");
    auto p = Le(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Empresa, 3);
    EXPECT_EQ(p->FormatoPlanoConta, "9.9.99.999.99");
    // The level is the length of the mask with its dots: 9 digits and 4 dots give 13.
    EXPECT_EQ(p->NivelPlanoConta, "13");
    EXPECT_EQ(p->CasasDecimaisVenda, 2);
    // The number of decimals picks the mask: 2 gives ".00", 3 gives ".000", and 0 drops the
    // decimal point altogether.
    EXPECT_EQ(p->FormatoDecimalVenda, "##,###,##0.00");
    EXPECT_EQ(p->FormatoDecimalEstoque, "###,##0");
    EXPECT_EQ(p->FormatoDecimalCusto, "##,###,##0.000");
    EXPECT_EQ(p->TempoReposicaoProd, 15);
    EXPECT_EQ(p->TipoCalcJuros, static_cast<eTipoJuros>(1));
    EXPECT_EQ(p->PercMulta(), rt::Currency::FromDouble(2.5));
    EXPECT_TRUE(p->GravaReplCad);
    EXPECT_FALSE(p->SomenteVendasEmAberto);  // Null is not 1
    EXPECT_TRUE(p->UtilizaDravixCommerce);
    EXPECT_EQ(p->EspeciePadraoVenda, "0");   // a Null text reads as "0"
    EXPECT_EQ(p->NivelGrupo1, "3");
    // The third level is stored as Null and reads as "0", the same text a company without any row
    // of levels gets.
    EXPECT_EQ(p->NivelGrupo3, "0");
    EXPECT_EQ(p->ContaContabilFornecedor, 211);

    auto quatro = Le(4);
    ASSERT_NE(quatro, nullptr);
    EXPECT_FALSE(quatro->GravaReplCad);  // 2 is not 1
    EXPECT_TRUE(quatro->SomenteVendasEmAberto);
    EXPECT_EQ(quatro->NivelGrupo1, "0");  // the levels of company 4: none

    // The company's own row with its own levels, never the other stores'.
    auto daLoja = std::make_shared<rt::Collection>();
    ASSERT_TRUE(cMapParametrosSistema().ObtemDadosParametrosSistema(3, daLoja));
    ASSERT_EQ(daLoja->Count(), 1);
    // The collection is keyed by the company code as text, hence the string Variant; an integer
    // would ask for a position.
    EXPECT_EQ(daLoja->ItemAs<cDPParametrosSistema>(rt::Variant("3"))->NivelGrupo1, "3");
    daLoja = std::make_shared<rt::Collection>();
    ASSERT_TRUE(cMapParametrosSistema().ObtemDadosParametrosSistema(4, daLoja));
    ASSERT_EQ(daLoja->Count(), 1);
    EXPECT_EQ(daLoja->ItemAs<cDPParametrosSistema>(rt::Variant("4"))->NivelGrupo1, "0");
}

TEST_F(ParametrosTest, ColunaQueOBancoNaoTemEPulada) {
    // The flag is stored as 1 before its column is dropped, so the false expected below cannot
    // come from a stored zero.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, tempo_reposicao_produto, "
              "utiliza_dravix_commerce) VALUES (1, '9.99', 7, 1); "
              "ALTER TABLE dados_impressora DROP COLUMN utiliza_dravix_commerce");
    auto p = Le(1);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->UtilizaDravixCommerce);
    EXPECT_EQ(p->TempoReposicaoProd, 7);  // the columns after it are read
    EXPECT_EQ(p->NivelPlanoConta, "4");
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

TEST_F(ParametrosTest, NuloEmColunaSemRegraFalhaComRelato) {
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, imprimir_referencia) VALUES (1, '9', NULL)");
    caixas->ExpectInputBox("");
    auto mantido = std::make_shared<cDPParametrosSistema>();
    mantido->Empresa = 1;
    // A second pointer to the same object: the failed read must not swap or clear the caller's
    // pointer. Only the pointer is compared, not the fields.
    auto antes = mantido;
    EXPECT_FALSE(cMapParametrosSistema().PreencheDPParametrosSistema(mantido));
    EXPECT_EQ(mantido, antes);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapParametrosSistema - PreencheObjeto"), std::string::npos)
        << caixas->LastBox().prompt;
}

TEST_F(ParametrosTest, EmpresaSemParametrosNaoLeADeOutraLoja) {
    auto mantido = std::make_shared<cDPParametrosSistema>();
    mantido->Empresa = 8;
    auto antes = mantido;
    cMapParametrosSistema mapa;
    EXPECT_FALSE(mapa.PreencheDPParametrosSistema(mantido));
    EXPECT_EQ(mantido, antes);
    EXPECT_EQ(mapa.ObterParametrosSistema(), nullptr);
    // Other stores' rows are not the logged store's (3) parameters.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano) VALUES (2, '9'), (1, '99')");
    EXPECT_EQ(mapa.ObterParametrosSistema(), nullptr);
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano) VALUES (3, '999')");
    // The same mapper that answered nullptr twice now finds the row, so an earlier miss is not
    // remembered.
    auto daLoja = mapa.ObterParametrosSistema();
    ASSERT_NE(daLoja, nullptr);
    EXPECT_EQ(daLoja->Empresa, 3);
    // This route leaves the levels empty, while PreencheDPParametrosSistema gives "0" to a company
    // without levels.
    EXPECT_EQ(daLoja->NivelGrupo1, "");
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

TEST_F(ParametrosTest, TempoDeReposicaoEContabilidade) {
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, tempo_reposicao_produto, controlar_contabil) VALUES "
              "(1, 10, 1), (2, 0, 0), (3, NULL, NULL)");
    cMapParametrosSistema mapa;
    // Zero and Null both count as no replenishment time and raise the warning. Company 9 has no
    // row at all: the answer is also false, but without a box.
    struct Caso {
        int32_t empresa;
        bool valido;
        bool avisa;
        bool contabil;
    } casos[] = {{1, true, false, true}, {2, false, true, false}, {3, false, true, false}, {9, false, false, false}};
    for (const auto& c : casos) {
        // Boxes pile up over the loop, so each case compares against the count taken just before
        // its own call.
        const auto antes = caixas->Boxes().size();
        if (c.avisa) caixas->ExpectMsgBox();
        EXPECT_EQ(mapa.ValidaTempoReposicao(c.empresa), c.valido) << c.empresa;
        EXPECT_EQ(caixas->Boxes().size(), antes + (c.avisa ? 1 : 0)) << c.empresa;
        if (c.avisa)
            EXPECT_EQ(caixas->LastBox().prompt, "Informe um valor para o tempo de reposição nos parâmetros do sistema!");
        EXPECT_EQ(mapa.VerificarUtilizacaoContabil(c.empresa), c.contabil) << c.empresa;
    }
}

}  // namespace
