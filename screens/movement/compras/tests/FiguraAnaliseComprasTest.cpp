// The purchase analysis as a real window (Qt, offscreen) after a search of
// three products: one picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "AnaliseComprasTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

namespace {

class FiguraAnaliseComprasTest : public AnaliseComprasTest {};

TEST_F(FiguraAnaliseComprasTest, ASearchOfThreeProductsIsPicturedAsARealWindow) {
    Produto("7891", "PARAFUSO SEXTAVADO 1/4", 120, "referencia = 'PS-14', custo = 0.35, preco_varejo = 0.9",
            "qtde_sugestao_compras = 200, curva_abc = 'A', giro_periodo = 4.2, venda_periodo = 310.5",
            "qtde_excesso_falta = -80");
    Produto("7892", "PORCA SEXTAVADA 1/4", 340, "referencia = 'PO-14', custo = 0.12, preco_varejo = 0.3",
            "qtde_sugestao_compras = 0, curva_abc = 'B', giro_periodo = 2.1", "qtde_excesso_falta = 40");
    Produto("7893", "ARRUELA LISA 1/4", 15, "referencia = 'AR-14', custo = 0.05, preco_varejo = 0.15",
            "qtde_sugestao_compras = 85, curva_abc = 'C', giro_periodo = 0.8");
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    Digita(*t, Painel::PorReferencia, {"X"});
    ui::user::Focus(t->painel.cbo_selecionar);
    Pesquisa(*t);
    janelas.ProcessEvents();
    EXPECT_EQ(Codigos(t->grdprodutos), "7891|7892|7893|");
    EXPECT_EQ(t->spTotalQtdSugerida.Caption(), "285");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_analise_compras.png"));
    t->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
