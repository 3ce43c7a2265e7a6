// The purchase-order entry screen as a real window (Qt, offscreen) with an
// order of three items: one picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "PedidoMercadoriaTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <tuple>

namespace {

class FiguraPedidoMercadoriaTest : public PedidoMercadoriaTest {};

TEST_F(FiguraPedidoMercadoriaTest, AnOrderOfThreeItemsIsPicturedAsARealWindow) {
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();

    auto t = Abre();
    Cabecalho(*t);
    // The items as the dialog leaves them (a real window runs no scripted
    // dialog): filed in the order's movement and shown in the grid.
    auto mov = t->Pedido()->Movimentacao();
    for (const auto& [codigo, quantidade, valor] :
         {std::tuple{"P1", 10.0, 6.0}, std::tuple{"P2", 8.0, 5.0}, std::tuple{"P3", 20.0, 0.5}}) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto(Produto(codigo));
        Valores(*item, quantidade, valor);
        mov->AdicioneItemMovimentacao(item);
    }
    t->CarregaDadosnaGrid(0);
    t->txt_fretenota.SetText("");
    ui::user::Type(t->txt_fretenota, "15");
    ui::user::Focus(t->txt_desconto);
    janelas.ProcessEvents();
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|P3|");
    EXPECT_EQ(t->txt_total_produtos.Text(), "110,00");
    EXPECT_EQ(t->spn_total.Caption(), "125,00");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "movimento_pedido_mercadoria.png"));
    t->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
