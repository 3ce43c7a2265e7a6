// The progressive-discount controller over the real discount mapper: the
// checks of the tier lists, the question before each write, the product
// search guard and the tier lookups.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlDescontoProgressivo.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPDescontoProgressivoValor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <utility>

namespace {

// The seed gives company 3 two value tiers (100 at 2%, 200 at 5%) and product 15 two quantity
// tiers (10 at 3%, 20 at 6%). Product 16 has no tiers and matters to the search test only.
class DescontoProgressivoTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_desconto_progressivo_valor; DELETE FROM tb_desconto_progressivo_produto; "
            "DELETE FROM produto; DELETE FROM cadastro_unidades; DELETE FROM log_senhas; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'UNIDADE', 'UN'); "
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_unidade, inativo) VALUES "
            "('15', 15, 'CAFE 500G', 1, 0), ('16', 16, 'CAFE 1KG', 1, 0); "
            "INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto, "
            "percentual_apresentacao) VALUES (3, 100, 2, 1), (3, 200, 5, 3); "
            "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, "
            "unidade_secundaria, fator_conversao, quantidade, percentual_desconto, percentual_apresentacao) "
            "VALUES (3, '15', 1, false, 1, 10, 3, 2), (3, '15', 1, false, 1, 20, 6, 4)");
    }
    // Tiers keyed as the screens key them.
    template <class T>
    static std::shared_ptr<rt::Collection> Colecao(
        std::initializer_list<std::pair<const char*, std::shared_ptr<T>>> itens) {
        // The keys are stored exactly as the test gives them, which lets one test pass a wrongly
        // keyed list on purpose. T has to be named at the call, since the compiler cannot deduce
        // it from nested braces.
        auto c = std::make_shared<rt::Collection>();
        for (const auto& [chave, item] : itens) c->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(chave));
        return c;
    }
    // Builds a value tier for company 3, the company of the seeded rows, so a save made with it
    // meets those rows.
    static std::shared_ptr<cDPDescontoProgressivoValor> PorValor(double valor, double desconto) {
        auto v = std::make_shared<cDPDescontoProgressivoValor>();
        v->DPEmpresa()->Codigo = 3;
        v->Valor = valor;
        v->PercentualDesconto = desconto;
        return v;
    }
    // Builds a quantity tier for product 15 in unit 1, matching the seeded product tiers. The
    // secondary-unit flag and the conversion factor keep the defaults of the class.
    static std::shared_ptr<cDPDescontoProgressivoProduto> PorQuantidade(double quantidade, double desconto) {
        auto p = std::make_shared<cDPDescontoProgressivoProduto>();
        p->DPEmpresa()->Codigo = 3;
        p->DPProduto()->Codigo = "15";
        p->DPProduto()->DPUnidade()->Codigo = 1;
        p->Quantidade = quantidade;
        p->PercentualDesconto = desconto;
        return p;
    }
    // The framework builds a new fixture object for each test, so no controller state passes from
    // one test to the next.
    cCtrlDescontoProgressivo ctrl;
};

// One row serves both validations: the same number is tried as a sale value and then as a
// quantity, with the same discount.
struct CasoValidacaoDesconto {
    // Becomes the suffix of the generated test name, so it must be unique within the list and made
    // of plain letters, digits and underscores.
    const char* nome;
    double valor;  // the sale value, or the quantity of a product tier
    double desconto;
    const char* mensagem;  // "" = accepted
};

class ValidacaoDosPassos : public DescontoProgressivoTest,
                           public ::testing::WithParamInterface<CasoValidacaoDesconto> {};

// Each case is placed under key "1" behind a good tier under key "0", so a check that stopped
// after the first tier would wrongly accept the bad cases. The value list is checked first, then
// the product list, with the boxes cleared between them.
TEST_P(ValidacaoDosPassos, AnAmountIsSetOnlyWhenItSurvivesAsCurrency) {
    const auto& caso = GetParam();
    const bool aceito = *caso.mensagem == '\0';
    const std::string sobreValor = caso.mensagem;

    // A box is expected for a refused case only; an accepted list has to pass without any message.
    if (!aceito) caixas->ExpectMsgBox();
    auto valores =
        Colecao<cDPDescontoProgressivoValor>({{"0", PorValor(50, 1)}, {"1", PorValor(caso.valor, caso.desconto)}});
    EXPECT_EQ(ctrl.ValidaCamposDescontoProgressivoValor(valores), aceito);
    if (!aceito) {
        EXPECT_EQ(Caixas(), "48:" + sobreValor);
    }

    caixas->Clear();
    std::string sobreProduto = sobreValor;
    // Searching backwards from position 0 is a "starts with" test. The two validations word a
    // missing amount differently, so the value text is swapped for the quantity text, while the
    // missing-discount text is shared and stays as it is.
    if (sobreProduto.rfind("Valor da venda", 0) == 0)
        sobreProduto = "Quantidade da venda não definida! Confira os seus dados.";
    if (!aceito) caixas->ExpectMsgBox();
    auto produtos = Colecao<cDPDescontoProgressivoProduto>(
        {{"0", PorQuantidade(5, 1)}, {"1", PorQuantidade(caso.valor, caso.desconto)}});
    EXPECT_EQ(ctrl.ValidaCamposDescontoProgressivoProduto(produtos), aceito);
    if (!aceito) {
        EXPECT_EQ(Caixas(), "48:" + sobreProduto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoDosPassos,
    ::testing::Values(
        CasoValidacaoDesconto{"ok", 100, 2.5, ""},
        CasoValidacaoDesconto{"menor_centesimo_de_milesimo", 100, 0.00004,
                              "Desconto não definido! Confira os seus dados."},
        CasoValidacaoDesconto{"arredonda_para_um_decimo_de_milesimo", 100, 0.00006, ""},
        CasoValidacaoDesconto{"valor_zero", 0, 2, "Valor da venda R$ não definido! Confira os seus dados."},
        CasoValidacaoDesconto{"ambos_zero", 0.00001, 0, "Valor da venda R$ não definido! Confira os seus dados."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DescontoProgressivoTest, AListWithoutItsKeysIsAFaultAndAnEmptyOneIsSaid) {
    // Both tiers are valid in themselves; only the keys are off, starting at "1" where the
    // validation expects "0". That ends in the error report, which arrives as an input box naming
    // the class and method, and the answer is false.
    auto foraDeOrdem = Colecao<cDPDescontoProgressivoProduto>({{"1", PorQuantidade(5, 1)}, {"2", PorQuantidade(9, 2)}});
    caixas->ExpectInputBox("");
    EXPECT_FALSE(ctrl.ValidaCamposDescontoProgressivoProduto(foraDeOrdem));
    EXPECT_NE(caixas->LastBox().prompt.find("cCtrlDescontoProgressivo - ValidaCamposDescontoProgressivoProduto"),
              std::string::npos);

    caixas->Clear();
    caixas->ExpectMsgBox();
    // An empty list is a normal user mistake here, answered with a warning (icon 48) instead of
    // the error report used for wrong keys.
    EXPECT_FALSE(ctrl.ValidaCamposDescontoProgressivoValor(std::make_shared<rt::Collection>()));
    EXPECT_EQ(Caixas(), "48:Nenhum item lançado, confira os seus dados!");
}

TEST_F(DescontoProgressivoTest, TheValueTiersReplaceTheTableAfterTheQuestion) {
    auto tiers = Colecao<cDPDescontoProgressivoValor>({{"0", PorValor(300, 7)}});
    caixas->ExpectMsgBox(dlg::vbNo);
    // Answering No gives a null pointer, not a result with Resultado false, so callers must test
    // the pointer before reading it. The two seeded rows are still there.
    EXPECT_EQ(ctrl.SalvarDescontoValor(tiers), nullptr);
    EXPECT_EQ(Caixas(), "32:Deseja salvar estes registros?");
    EXPECT_EQ(Db().CountRows("tb_desconto_progressivo_valor"), 2);

    caixas->Clear();
    // Answers are queued in the order the boxes appear: Yes for the question, then the default
    // answer for the outcome box.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    auto r = ctrl.SalvarDescontoValor(tiers);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    // Caixas() joins several boxes with a bar. The second text is compared with the returned
    // message, so the box and the result have to say the same thing.
    EXPECT_EQ(Caixas(), "32:Deseja salvar estes registros?|64:" + r->Mensagem);
    // The tiers of 100 and 200 are gone and only the 300 tier remains: the list handed in replaces
    // the stored tiers and is not merged with them. A screen must therefore pass the complete list
    // at each save.
    EXPECT_EQ(Linhas("SELECT valor, percentual_desconto FROM tb_desconto_progressivo_valor"), "300.0000,7.0000");
}

// The wording follows the number of tiers in the list: one gives the singular question, two give
// the plural one. Both rounds answer No, so the same lists can be used again for the real delete.
TEST_F(DescontoProgressivoTest, TheDeleteQuestionSaysPluralForSeveralTiers) {
    struct Caso {
        std::shared_ptr<rt::Collection> tiers;
        const char* pergunta;
    } casos[] = {
        {Colecao<cDPDescontoProgressivoProduto>({{"0", PorQuantidade(10, 3)}}), "Confirma a exclusão deste registro ?"},
        {Colecao<cDPDescontoProgressivoProduto>({{"0", PorQuantidade(10, 3)}, {"1", PorQuantidade(20, 6)}}),
         "Confirma a exclusão deste(s) registro(s) ?"},
    };
    for (auto& c : casos) {
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbNo);
        EXPECT_EQ(ctrl.ExcluirDescontoProduto(c.tiers), nullptr);
        EXPECT_EQ(Caixas(), std::string("32:") + c.pergunta);
    }
    // Two refused deletes have left both seeded rows in place, which the count of 0 further down
    // needs as its starting point.
    EXPECT_EQ(Db().CountRows("tb_desconto_progressivo_produto"), 2);

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    // The second list holds the tiers of 10 and 20, the same quantities as the two seeded rows, so
    // a confirmed delete leaves the table empty.
    auto r = ctrl.ExcluirDescontoProduto(casos[1].tiers);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(caixas->Boxes().size(), 1u);  // the outcome is the screen's to show
    EXPECT_EQ(Db().CountRows("tb_desconto_progressivo_produto"), 0);
}

TEST_F(DescontoProgressivoTest, TheProductSearchRefusesTextForACode) {
    // These three filters compare with codes, so the text CAFE is refused with a warning. The
    // answer is still a collection, with count 0, and the caller can fill its grid without a null
    // test.
    for (const char* filtro : {"Código", "Código Fornecedor", "Fabricante"}) {
        caixas->Clear();
        caixas->ExpectMsgBox();
        auto r = ctrl.ObtenhaProdutosDescontoProgressivo(filtro, "CAFE");
        ASSERT_TRUE(r) << filtro;
        EXPECT_EQ(r->Count(), 0) << filtro;
        EXPECT_EQ(Caixas(), "48:Código inválido!") << filtro;
    }
    caixas->Clear();
    caixas->ExpectMsgBox();
    // Two spaces count as no condition at all, even for the name filter, which accepts any text
    // otherwise used here.
    EXPECT_EQ(ctrl.ObtenhaProdutosDescontoProgressivo("Nome", "  ")->Count(), 0);
    EXPECT_EQ(Caixas(), "48:Preencha o campo condição para efetuar a pesquisa!");

    caixas->Clear();
    // Both descriptions hold CAFE, so two products come back. Product 16 has no tiers and is found
    // all the same, so the search is not limited to products that already have a discount.
    EXPECT_EQ(ctrl.ObtenhaProdutosDescontoProgressivo("Nome", "CAFE")->Count(), 2);
    EXPECT_EQ(ctrl.ObtenhaProdutosDescontoProgressivo("Código", "16")->Count(), 1);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// With tiers at 10 and 20, a quantity of 15 approaches 20 and has reached 10. A quantity of
// exactly 20 gives 20 both ways, so both lookups count an equal quantity as a match.
TEST_F(DescontoProgressivoTest, TheTierApproachedAndTheTierReached) {
    struct Caso {
        double quantidade;
        double aproximada;
        double inferior;
    } casos[] = {{15, 20, 10}, {20, 20, 20}};
    // Product 15, unit 1, secondary flag false and factor 1 repeat the values of the seeded tiers;
    // this constant is the factor.
    const rt::Currency um = rt::Currency::FromDouble(1);
    for (const auto& c : casos) {
        const auto q = rt::Currency::FromDouble(c.quantidade);
        EXPECT_EQ(ctrl.ObtenhaDescontoProgressivoPorQtdeAproximada("15", 1, false, um, q)->Quantidade, c.aproximada)
            << c.quantidade;
        EXPECT_EQ(ctrl.ObtenhaDescontoProgressivoPorQtdeInferior("15", 1, false, um, q)->Quantidade, c.inferior)
            << c.quantidade;
    }
    const auto duzentos = rt::Currency::FromDouble(200);
    // For a sale of exactly 200 the flag decides between the tier of 200 (false) and the one below
    // it, 100 (true).
    EXPECT_EQ(ctrl.ObtenhaDescontoProgressivoPorTotalDaVenda(duzentos, false)->Valor, 200);
    EXPECT_EQ(ctrl.ObtenhaDescontoProgressivoPorTotalDaVenda(duzentos, true)->Valor, 100);
    auto todos = ctrl.ObtenhaTodosDescontoProgressivoValor();
    ASSERT_EQ(todos->Count(), 2);
    // The first key is "0" and it holds the 200 tier although 100 was inserted first, so the list
    // runs from the highest value down.
    EXPECT_EQ(todos->ItemAs<cDPDescontoProgressivoValor>(rt::Variant("0"))->Valor, 200);
    EXPECT_EQ(ctrl.ObtenhaDescontoProgressivoPorProduto("15", 1, false, um)->Count(), 2);
}

}  // namespace
