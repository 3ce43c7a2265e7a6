// The screen's life: the first activation and F7, "Limpa Tela", the
// stand-alone openings through the movement display, and the store whose
// sales the history filter reads.
#include "AnaliseComprasTest.h"

#include <domain/interfaces/cIDisplayMovimento.h>
#include <screens/movement/cDisplayMovimentos.h>

#include <algorithm>

namespace {

// The product lookup as a modal screen of its own: the analysis loses the
// activation while it is open and gets it back when it closes.
class CadastrosComTela : public CadastrosEscolhidos {
public:
    bool ConsultaProdutos(bool a, RefOpcional<std::shared_ptr<cDPProduto>> p, bool b, const std::string& c) override {
        ui::New<face::TelaMovimento>("consulta_produtos", "Consulta de Produtos")->Show(ui::Modality::Modal);
        return CadastrosEscolhidos::ConsultaProdutos(a, p, b, c);
    }
};

class AtivacaoAnaliseComprasTest : public AnaliseComprasTest {
protected:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        registro.reset();
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Fenrow.cDisplayCadastros", [c = comTela] { return rt::ObjectPtr(c); });
        Produto("50", "PARAFUSO", 5);
        Produto("51", "PORCA", 5);
        Produto("52", "ARRUELA", 5, "", "", "", 4);  // another store's product data
    }
    void AdicionaPelaTela(Tela& t, const std::string& codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Descricao = "X";
        comTela->produto = p;
        telas->ExpectModal<face::TelaMovimento>("consulta_produtos", [](face::TelaMovimento& c) { c.Hide(); });
        ui::user::Click(t.painel.cmd_adiciona);
    }
    static std::vector<Tela*> Abertas() {
        std::vector<Tela*> r;
        for (ui::Form* f : ui::OpenForms("Holvex"))
            if (auto* t = dynamic_cast<Tela*>(f)) r.push_back(t);
        return r;
    }

    std::shared_ptr<CadastrosComTela> comTela = std::make_shared<CadastrosComTela>();
};

// Back from a lookup the screen is as it was; F7 clears it as the first
// activation did, the last result staying in the grid.
TEST_F(AtivacaoAnaliseComprasTest, ALookupLeavesTheScreenAndF7ClearsIt) {
    auto t = Abre();
    EXPECT_EQ(t->ActiveControl(), &t->painel.cbo_selecionar);
    EXPECT_EQ(t->spn_totalprodcadastrados.Caption(), "3");
    AdicionaPelaTela(*t, "50");
    AdicionaPelaTela(*t, "51");
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 2);
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "50|51|");
    Db().Exec("DELETE FROM produto WHERE codigo = '51'");
    ui::user::ChooseItem(t->painel.cbo_selecionar, Painel::PorModelo);
    ui::user::PressKey(*t, ui::vbKeyF7);
    EXPECT_EQ(t->painel.cbo_selecionar.ListIndex(), 0);
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 0);
    EXPECT_EQ(t->ActiveControl(), &t->painel.cbo_selecionar);
    EXPECT_EQ(t->spn_totalprodcadastrados.Caption(), "2");
    EXPECT_EQ(Codigos(t->grdprodutos), "50|51|");
}

// "Limpa Tela" clears the list and the kinds, not the grid, the check boxes
// or the typed advanced filters.
TEST_F(AtivacaoAnaliseComprasTest, LimpaTelaKeepsTheGridAndTheAdvancedFilters) {
    auto t = Abre();
    AdicionaPelaTela(*t, "50");
    ui::user::Click(t->painel.opt_omitir);
    ui::user::SelectTab(t->SSTab1, 1);
    ui::user::Click(t->chk_movimento);
    ui::user::ChooseItem(t->cbo_venda, 2);
    ui::user::Type(t->txt_ultimos_dias, "30");
    ui::user::Click(t->chk_filtroSecundario);
    ui::user::ChooseItem(t->cbo_filtro, 3);
    ui::user::Type(t->txt_condicaoAdicional, "789");
    ui::user::ChooseItem(t->cbo_filtro, 0);
    ui::user::Type(t->txt_condicaoAdicional, "P");
    Pesquisa(*t);
    const std::string antes = Codigos(t->grdprodutos);
    ASSERT_EQ(antes, "51|");
    ui::user::ClickButton(t->Toolbar1, "Limpa Tela");
    EXPECT_EQ(t->painel.cbo_selecionar.ListIndex(), 0);
    EXPECT_EQ(t->painel.list_filtros.ListCount(), 0);
    EXPECT_EQ(t->cbo_venda.ListIndex(), 0);
    EXPECT_EQ(t->cbo_filtro.ListIndex(), 0);
    EXPECT_TRUE(t->chk_movimento.IsChecked());
    EXPECT_EQ(t->txt_ultimos_dias.Text(), "30");
    EXPECT_EQ(t->txt_condicaoAdicional.Text(), "P");
    EXPECT_TRUE(t->painel.opt_omitir.Value());
    EXPECT_EQ(Codigos(t->grdprodutos), antes);
    EXPECT_TRUE(t->Toolbar1.ButtonByCaption("Pesquisar")->Enabled());
}

// Each call of the display opens one more screen with a request of its
// own; on its own a screen's movement is the logged-in store's, so the
// history filter looks at the store's sales.
TEST_F(AtivacaoAnaliseComprasTest, TwoStandAloneOpeningsAreIndependentAndUseTheStore) {
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao) VALUES "
              "(3, 1, CURRENT_DATE), (4, 2, CURRENT_DATE); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
              "codigo_do_produto, quantidade) VALUES (1, 3, 1, CURRENT_DATE, '50', 1), "
              "(2, 4, 2, CURRENT_DATE, '51', 1)");
    cDisplayMovimentos display;
    display.AnaliseDeCompras();
    display.AnaliseDeCompras();
    auto abertas = Abertas();
    ASSERT_EQ(abertas.size(), 2u);
    Tela& a = *abertas[0];
    Tela& b = *abertas[1];
    EXPECT_NE(a.Requisicao(), b.Requisicao());
    for (Tela* t : {&a, &b}) EXPECT_EQ(t->Requisicao()->DPMovimentacao()->Empresa()->Codigo, 3);
    // Sold within the last 30 days, by this store.
    ui::user::Activate(a);
    AdicionaPelaTela(a, "50");
    ui::user::Focus(a.painel.cbo_selecionar);
    ui::user::SelectTab(a.SSTab1, 1);
    ui::user::Click(a.chk_movimento);
    ui::user::ChooseItem(a.cbo_venda, 1);
    ui::user::Type(a.txt_ultimos_dias, "30");
    Pesquisa(a);
    EXPECT_EQ(Codigos(a.grdprodutos), "50|");
    EXPECT_EQ(b.grdprodutos.DataRowCount(), 0);
    EXPECT_EQ(b.painel.list_filtros.ListCount(), 0);
    a.Unload();
    b.Unload();
}

}  // namespace
