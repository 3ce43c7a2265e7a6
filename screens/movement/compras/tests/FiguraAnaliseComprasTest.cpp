// The purchase analysis as a real window (Qt, offscreen) after a search of
// three products: one picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "AnaliseComprasTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <ui/Input.h>

#include <string_view>

namespace {

// Adds nothing to its base: it gives the picture its own suite name and inherits the search
// helpers used below.
class FiguraAnaliseComprasTest : public AnaliseComprasTest {};

// Three pictures are saved along the way, one after the search and one after each tab change.
// Captions are checked against the live form, so the panels must stay loaded until the last check.
TEST_F(FiguraAnaliseComprasTest, ASearchOfThreeProductsIsPicturedAsARealWindow) {
    // The suggested quantities of the three products, 200, 0 and 85, are what the total under the
    // grid is checked against; changing one here changes that sum.
    Produto("7891", "PARAFUSO SEXTAVADO 1/4", 120, "referencia = 'PS-14', custo = 0.35, preco_varejo = 0.9",
            "qtde_sugestao_compras = 200, curva_abc = 'A', giro_periodo = 4.2, venda_periodo = 310.5",
            "qtde_excesso_falta = -80");
    Produto("7892", "PORCA SEXTAVADA 1/4", 340, "referencia = 'PO-14', custo = 0.12, preco_varejo = 0.3",
            "qtde_sugestao_compras = 0, curva_abc = 'B', giro_periodo = 2.1", "qtde_excesso_falta = 40");
    Produto("7893", "ARRUELA LISA 1/4", 15, "referencia = 'AR-14', custo = 0.05, preco_varejo = 0.15",
            "qtde_sugestao_compras = 85, curva_abc = 'C', giro_periodo = 0.8");
    // Declared before the form so that it outlives it: locals are destroyed in reverse order.
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    Digita(*t, Painel::PorReferencia, {"X"});
    ui::user::Focus(t->painel.cbo_selecionar);
    Pesquisa(*t);
    // Pending window events are handled before the picture is taken, here and after each tab
    // change.
    janelas.ProcessEvents();
    EXPECT_EQ(Codigos(t->grdprodutos), "7891|7892|7893|");
    // 200 + 0 + 85: the product with nothing suggested is still listed but adds nothing.
    EXPECT_EQ(t->spTotalQtdSugerida.Caption(), "285");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_analise_compras.png"));
    // Under the grid, each caption over its own panel on every tab, and the
    // keys of the grid's row each on its own, side by side.
    using uiqt::test::CaptionOver;
    // An empty string means the caption is in place; comparing with "" makes a failure print what
    // came back instead. The last argument is the next panel in the row, left out for the last
    // one.
    EXPECT_EQ(CaptionOver(*t, "Total Produtos Cadastrados", t->spn_totalprodcadastrados, &t->spn_totalprodpesquisados), "");
    EXPECT_EQ(CaptionOver(*t, "Total Prod.Pesquisados", t->spn_totalprodpesquisados, &t->spn_representa), "");
    EXPECT_EQ(CaptionOver(*t, "Representa %", t->spn_representa, &t->spTotalQtdSugerida), "");
    EXPECT_EQ(CaptionOver(*t, "Total Sugerido", t->spTotalQtdSugerida), "");
    const char* teclas[] = {"F2 - Dados da Compra", "F3 - Pedidos Compra Aberto", "F4 - Dados do Lote por Produto",
                            "F6 - Fornecedor/Fabricantes do Produto"};
    for (const char* tecla : teclas) {
        const ui::Label* rotulo = nullptr;
        // The whole caption must match, so two keys sharing one label would leave the pointer
        // null.
        for (const ui::Control* c : t->Controls())
            if (c->Kind() == ui::ControlKind::Label && static_cast<const ui::Label*>(c)->Caption() == tecla)
                rotulo = static_cast<const ui::Label*>(c);
        EXPECT_NE(rotulo, nullptr) << tecla;
    }
    ui::user::SelectTab(t->SSTab2, 1);
    janelas.ProcessEvents();
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_analise_compras_estoque.png"));
    // Order matters: the eight entries before "Normal" are checked on tab 1, the rest on tab 2. A
    // null proximo ends a row.
    const struct {
        const char* legenda;
        const ui::Panel& painel;
        const ui::Panel* proximo;
    } estoque[] = {{"Qtde. Reserva", t->spn_qtd_reserva, &t->spn_qtd_transito},
                   {"Qtde. Trânsito", t->spn_qtd_transito, &t->spn_excesso_falta},
                   {"Excesso/Falta", t->spn_excesso_falta, &t->spn_curva_abc},
                   {"Curva ABC", t->spn_curva_abc, &t->spn_ponto_pedido},
                   {"Ponto Pedido", t->spn_ponto_pedido, &t->spn_contribuicao},
                   {"M.Contribuição", t->spn_contribuicao, &t->spn_venda_periodo},
                   {"Venda Período", t->spn_venda_periodo, &t->spn_estoque_financeiro},
                   {"Valor Estoque", t->spn_estoque_financeiro, nullptr},
                   {"Normal", t->spn_custo, &t->spn_custo_medio},
                   {"Médio", t->spn_custo_medio, nullptr},
                   {"Marckup Varejo", t->spn_marckup_varejo, &t->spn_marckup_atacado},
                   {"Marckup Atacado", t->spn_marckup_atacado, &t->spn_preco_sugerido},
                   {"Preço Sugerido", t->spn_preco_sugerido, &t->spn_precovarejo},
                   {"Preço Varejo", t->spn_precovarejo, &t->spn_precoatacado},
                   {"Preço Atacado", t->spn_precoatacado, nullptr}};
    for (const auto& e : estoque) {
        // Compared as text, since == on two const char* would compare addresses. The entry matches
        // once, so the tab changes and the picture is saved once.
        if (std::string_view(e.legenda) == "Normal") {
            ui::user::SelectTab(t->SSTab2, 2);
            janelas.ProcessEvents();
            EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_analise_compras_custo_vendas.png"));
        }
        EXPECT_EQ(CaptionOver(*t, e.legenda, e.painel, e.proximo), "");
    }
    // Unloaded while the platform still exists, then the events this leaves behind are handled.
    t->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
