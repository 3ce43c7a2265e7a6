// The secondary-unit controller over the real unit and product mappers, the
// product reloaded by a registration display of the test's own and the
// candidates offered through a movement display of its own.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlUnidadeSecundaria.h>

#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <dlg/Dialogs.h>

namespace {

// The unit choice of the sale screens: the candidates it was shown and the
// key the user picked ("" = closed without a pick).
class MovimentoDeTeste : public cIDisplayMovimento {
public:
    // Stays 0 when the controller settles the unit by itself, which is how the tests prove that no
    // choice was opened.
    int escolhas = 0;
    int32_t candidatas = 0;
    std::string escolhida;
    std::string selecaoUndCodBarras(std::shared_ptr<rt::Collection>& colCol) override {
        ++escolhas;
        // A null collection counts as no candidates, so a test reads a number in either case.
        candidatas = colCol ? colCol->Count() : 0;
        return escolhida;
    }
};

// Fixture for the tests below: it seeds one product with three secondary units, stands in for the
// two displays the controller calls, and supplies builders for the arguments. Tests that need
// another stored product replace display->recarregaProduto after SetUp.
class UnidadeSecundariaTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        // Created before the registration because the factory hands out this very object on each
        // request. A pick written into movimento is therefore seen by the controller, and the
        // counts it leaves can be read back.
        movimento = std::make_shared<MovimentoDeTeste>();
        registroMovimento = std::make_unique<com::ScopedClassRegistration>(
            "Holvex.cDisplayMovimentos", [m = movimento] { return rt::ObjectPtr(m); });
        // Product 7 sold by the unit, in boxes of 6 and 12 (two CX units, the
        // first automatic) and in bales.
        Db().Exec(
            "DELETE FROM tb_unidadesecundaria_codigobarras; DELETE FROM tb_unidade_secundaria; "
            "DELETE FROM codigo_barras; DELETE FROM cadastro_unidades; DELETE FROM produto; "
            "DELETE FROM log_senhas; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'UNIDADE', 'UN'), "
            "(2, 'CAIXA', 'CX'), (3, 'FARDO', 'FD'); "
            "INSERT INTO produto (codigo, descricao, alterar) VALUES ('7', 'LEITE', 'N'); "
            "INSERT INTO codigo_barras (codigo, codigo_barras, empresa) VALUES ('7', '789006', 3), "
            "('7', '789012', 3), ('7', '789100', 3); "
            "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao) "
            "VALUES (1, 2, 1, 6), (2, 2, 1, 12), (3, 3, 1, 24); "
            "INSERT INTO tb_unidadesecundaria_codigobarras VALUES ('7', 1, '789006', 3, 1), "
            "('7', 2, '789012', 3, 0), ('7', 3, '789100', 3, 0)");
        // The stored product, as the registration display reloads it.
        display->recarregaProduto = [](std::shared_ptr<cDPProduto>& p) {
            // Another code is a product that cannot be reloaded, and the object stays as the
            // caller left it.
            if (p->Codigo != "7") return false;
            p->Descricao = "LEITE";
            p->Empresa = 3;
            // Differs on purpose from the 3.99 set by Produto(), so an expectation on the price
            // tells whether the caller's value or the stored one came through.
            p->PrecoVenda = rt::Currency::FromDouble(4.5);
            p->DPUnidade()->Codigo = 1;
            p->DPUnidade()->Unidade = "UN";
            return true;
        };
    }
    void TearDown() override {
        // The registration goes first, undoing SetUp in reverse, so the class name no longer leads
        // to this test's object when the base tears down.
        registroMovimento.reset();
        CadastrosMenoresTest::TearDown();
    }
    // A product as a sale screen would pass it: only the code and a price are filled, and the rest
    // has to come from the reload.
    static std::shared_ptr<cDPProduto> Produto(const char* codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->PrecoVenda = rt::Currency::FromDouble(3.99);
        return p;
    }
    // The requested unit known by its abbreviation alone; the controller has to find the key.
    static std::shared_ptr<cDPUnidadeSecundaria> PedidaPorSigla(const char* sigla) {
        auto u = std::make_shared<cDPUnidadeSecundaria>();
        u->DPUnidadeMedida()->Unidade = sigla;
        return u;
    }

    // Shared with the registered factory, so it outlives neither test nor registration while one
    // of them still uses it.
    std::shared_ptr<MovimentoDeTeste> movimento;
    std::unique_ptr<com::ScopedClassRegistration> registroMovimento;
    cCtrlUnidadeSecundaria ctrl;
};

TEST_F(UnidadeSecundariaTest, TheMainUnitNeedsNoSearchAndTheCallersPriceSurvivesTheReload) {
    auto produto = Produto("7");
    auto pedida = PedidaPorSigla("UN");
    // The controller takes the pointer by reference and may replace it. Keeping a copy lets the
    // test tell an untouched request from one exchanged for another object.
    const auto original = pedida;
    EXPECT_TRUE(ctrl.obtenhaUnidadeSecundaria(produto, pedida, false));
    EXPECT_EQ(pedida, original);
    // An empty collection shows that the secondary units were not searched for the main unit.
    EXPECT_EQ(pedida->colUnidadeSecundaria()->Count(), 0);
    EXPECT_EQ(produto->Descricao, "LEITE");  // reloaded
    // The reload wrote 4.50 over the price, so 3.99 here means that the controller put the
    // caller's price back.
    EXPECT_EQ(produto->PrecoVenda, rt::Currency::FromDouble(3.99));
    EXPECT_EQ(movimento->escolhas, 0);
}

TEST_F(UnidadeSecundariaTest, AnAbbreviationTheProductLacksIsSaidWithTheProductCode) {
    auto produto = Produto("7");
    auto pedida = PedidaPorSigla("UN");
    // The caller claims UN as the main unit while the reload below turns it into KG. The refusal
    // proves that the reloaded unit decides, not the one passed in.
    produto->DPUnidade()->Unidade = "UN";
    display->recarregaProduto = [](std::shared_ptr<cDPProduto>& p) {
        p->DPUnidade()->Unidade = "KG";  // stored in kilos: UN is no unit of it
        return p->Codigo == "7";
    };
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.obtenhaUnidadeSecundaria(produto, pedida, false));
    // Caixas() gives each box as its number, a colon and its text; several boxes are joined by a
    // bar.
    EXPECT_EQ(Caixas(), "48:Unidade UN não localizada para o produto 7!");

    caixas->Clear();
    // Product 8 fails the reload, which ends the call with false and without a box, unlike a
    // missing unit.
    auto inexistente = Produto("8");
    EXPECT_FALSE(ctrl.obtenhaUnidadeSecundaria(inexistente, pedida, false));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// One row of the choice table: what is asked for, what the user picks, and what must come back.
struct CasoEscolha {
    const char* sigla;
    bool validacao;
    const char* escolhida;  // the key the user picks in the choice
    bool resultado;
    int escolhas;
    int32_t unidade;  // the unit handed back (0: the one asked for, untouched)
};

class EscolhaDaUnidade : public UnidadeSecundariaTest, public ::testing::WithParamInterface<CasoEscolha> {};

TEST_P(EscolhaDaUnidade, OneCandidateIsTakenSeveralAreOfferedAndAClosedChoiceIsAQuietFalse) {
    const auto& caso = GetParam();
    movimento->escolhida = caso.escolhida;
    auto produto = Produto("7");
    auto pedida = PedidaPorSigla(caso.sigla);
    const auto original = pedida;

    EXPECT_EQ(ctrl.obtenhaUnidadeSecundaria(produto, pedida, caso.validacao), caso.resultado);

    EXPECT_EQ(movimento->escolhas, caso.escolhas);
    if (caso.escolhas) {
        // Both CX units, of 6 and of 12, are offered; the bale is left out because its
        // abbreviation differs.
        EXPECT_EQ(movimento->candidatas, 2);
    }
    if (caso.unidade) {
        EXPECT_EQ(pedida->Codigo, caso.unidade);
        // The unit found is handed back with the caller's 3.99 as its main unit price, not the
        // reloaded 4.50.
        EXPECT_EQ(pedida->PrecoUnidadePrincipal, rt::Currency::FromDouble(3.99));
    } else {
        // With no unit taken the caller's pointer must still be the same object, even when the
        // result is true as in the validation case.
        EXPECT_EQ(pedida, original);
    }
    EXPECT_TRUE(caixas->Boxes().empty());  // no message, no error report
}

// FD has one candidate and yields unit 3 without asking. CX has two, and picking "2" yields unit
// 2. With validation on, CX is accepted without a choice and nothing is handed back. An empty pick
// and the key 99, which matches no candidate, both end in false.
INSTANTIATE_TEST_SUITE_P(Casos, EscolhaDaUnidade,
                         ::testing::Values(CasoEscolha{"FD", false, "", true, 0, 3},
                                           CasoEscolha{"CX", false, "2", true, 1, 2},
                                           CasoEscolha{"CX", true, "2", true, 0, 0},
                                           CasoEscolha{"CX", false, "", false, 1, 0},
                                           CasoEscolha{"CX", false, "99", false, 1, 0}));

TEST_F(UnidadeSecundariaTest, TheBarCodeFindsOnlyTheAutomaticUnit) {
    auto produto = Produto("7");
    auto lida = std::make_shared<cDPUnidadeSecundaria>();
    lida->DPCodigoBarras()->CodigoBarras = "789006";
    EXPECT_TRUE(ctrl.obtenhaUSpeloCodBarras(produto, lida));
    EXPECT_EQ(lida->Codigo, 1);

    // 789012 exists and belongs to unit 2 of the same product, so only its automatic flag of 0 can
    // explain the miss.
    auto naoAutomatica = std::make_shared<cDPUnidadeSecundaria>();
    naoAutomatica->DPCodigoBarras()->CodigoBarras = "789012";
    EXPECT_FALSE(ctrl.obtenhaUSpeloCodBarras(produto, naoAutomatica));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(UnidadeSecundariaTest, AnAutomaticBarCodeIsRefusedOnAnotherUnitAndKeptOnItsOwn) {
    auto produto = Produto("7");
    // Called directly because Salvar is tested without a lookup before it; this fills the
    // description and company that the save and its log text need.
    display->recarregaProduto(produto);
    auto nova = std::make_shared<cDPUnidadeSecundaria>();
    nova->DPUnidadeMedida()->Codigo = 3;
    // Unit 1 already holds this bar code as automatic, so a second automatic unit on it must be
    // refused before anything is written.
    nova->DPCodigoBarras()->CodigoBarras = "789006";
    nova->Automatico = 1;
    nova->FatorConversao = rt::Currency::FromDouble(48);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.Salvar(produto, nova, false));
    EXPECT_EQ(Caixas(), "48:Já existe Unidade Secundária automática para esse código de barras!");
    EXPECT_EQ(Db().CountRows("tb_unidade_secundaria"), 3);

    caixas->Clear();
    // Saving unit 1 over itself must not trip the same check, although the stored automatic row
    // has the same bar code.
    auto mesma = ctrl.ObtenhaUnidadeSecundariaEspecifica(1);
    ASSERT_TRUE(mesma);
    mesma->FatorConversao = rt::Currency::FromDouble(8);
    // Two boxes are expected in order: the question, answered Yes, and then the notice of success.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.Salvar(produto, mesma, true));
    EXPECT_EQ(Caixas(), "32:Deseja Salvar Alteração do registro?|64:Registro Alterado com sucesso!");
    EXPECT_EQ(Valor("SELECT fator_conversao FROM tb_unidade_secundaria WHERE pk_codigo = 1"), "8.0000");
}

TEST_F(UnidadeSecundariaTest, ASaveMarksTheProductChangedAndNoWritesNothing) {
    auto produto = Produto("7");
    display->recarregaProduto(produto);
    auto nova = std::make_shared<cDPUnidadeSecundaria>();
    nova->DPUnidadeMedida()->Codigo = 3;
    // This bar code is already linked to unit 3, but not as automatic, so it does not block
    // another unit.
    nova->DPCodigoBarras()->CodigoBarras = "789100";
    nova->FatorConversao = rt::Currency::FromDouble(48);

    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(ctrl.Salvar(produto, nova, false));
    EXPECT_EQ(Caixas(), "32:Deseja Salvar Inclusão do registro?");
    EXPECT_EQ(Db().CountRows("tb_unidade_secundaria"), 3);
    // Answering No leaves the product's flag at N as well as the row count at 3.
    EXPECT_EQ(Valor("SELECT alterar FROM produto WHERE codigo = '7'"), "N");

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    // The same object is saved again, so the refused attempt must not have left it in a state that
    // prevents the insert.
    EXPECT_TRUE(ctrl.Salvar(produto, nova, false));
    EXPECT_EQ(Caixas(), "32:Deseja Salvar Inclusão do registro?|64:Registro incluido com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_unidade_secundaria"), 4);
    // The unit's save also flips the flag on the product row from N to S, and the log entry
    // checked next names product and screen.
    EXPECT_EQ(Valor("SELECT alterar FROM produto WHERE codigo = '7'"), "S");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas WHERE historico LIKE 'Alteração no Cadastro%'"),
              "Alteração no Cadastro do Produto: 7 - LEITE,Cadastro de Unidade Secundária");
}

}  // namespace
