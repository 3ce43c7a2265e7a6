// The purchase-order entry screen as a real window (Qt, offscreen) with an
// order of three items: one picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "PedidoMercadoriaTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <QLabel>

#include <string>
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

// The billing form's name reaches the terms box: a clerk's name of two dozen
// letters shows whole; one longer than that room ends in "…" (the real
// window's label, not the model's caption, which keeps the whole name).
TEST_F(FiguraPedidoMercadoriaTest, TheBillingFormsNameShowsWholeOrEndsInAnEllipsis) {
    const std::string longo = "COMPRA ATACADO BOM PRECO PAGAMENTO EM 30, 60, 90 E 120 DIAS";
    Db().Exec(
        "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
        "(4, 'COMPRA ATACADO BOM PRECO', 3, 'E', 0), "
        "(5, 'COMPRA ATACADO BOM PRECO PAGAMENTO EM 30, 60, 90 E 120 DIAS', 3, 'E', 0)");
    uiqt::test::PicturePlatform janelas;
    auto t = Abre();
    janelas.ProcessEvents();
    auto* nome = qobject_cast<QLabel*>(uiqt::WidgetOf(t->lbl_forma));
    ASSERT_NE(nome, nullptr);
    const QWidget* prazo = uiqt::WidgetOf(t->txt_prazo);
    ASSERT_NE(prazo, nullptr);
    EXPECT_GE(nome->geometry().right(), prazo->x() - 8);
    EXPECT_LT(nome->geometry().right(), prazo->x());
    const struct {
        const char* codigo;
        std::string mostrado;
        const char* figura;
    } casos[] = {{"4", "COMPRA ATACADO BOM PRECO", "movimento_pedido_mercadoria_forma.png"},
                 {"5", "", "movimento_pedido_mercadoria_forma_longa.png"}};
    for (const auto& c : casos) {
        t->txt_codigo_forma.SetText("");
        ui::user::Type(t->txt_codigo_forma, c.codigo);
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        janelas.ProcessEvents();
        const std::string mostrado = nome->text().toStdString();
        if (!c.mostrado.empty()) {
            EXPECT_EQ(mostrado, c.mostrado);
        } else {
            EXPECT_EQ(t->lbl_forma.Caption(), longo);
            ASSERT_TRUE(mostrado.ends_with("…")) << mostrado;
            EXPECT_TRUE(longo.starts_with(mostrado.substr(0, mostrado.size() - std::string("…").size()))) << mostrado;
        }
        EXPECT_LE(nome->fontMetrics().horizontalAdvance(nome->text()), nome->contentsRect().width()) << mostrado;
        // The picture's check finds nothing cut.
        EXPECT_TRUE(uiqt::SaveFormPicture(*t, PastaFiguras() / c.figura));
    }
    t->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
