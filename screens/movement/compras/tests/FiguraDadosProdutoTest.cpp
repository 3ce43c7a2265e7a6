// The item-data dialog as a real window (Qt, offscreen), expanded: one
// picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "DadosProdutoTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>


namespace {

// Drives the dialog with simulated clicks and typing, checks its expanded state and total, then
// saves the form as a PNG.
class FiguraDadosProdutoTest : public DadosProdutoTest {};

TEST_F(FiguraDadosProdutoTest, TheExpandedDialogIsPicturedAsARealWindow) {
    // Declared before the dialog's handle, so it is still alive when that local is destroyed.
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();

    auto item = ItemNoPedido(Produto("P2", 0, 3.8));
    item->Quantidade = Moeda(12);
    mov->DPNotas()->TotalFreteNota = Moeda(15);
    auto tela = Abre(item);
    ui::user::Click(tela->cmd_redimensiona);
    ui::user::Type(tela->txt_pct_ipi, "5");
    ui::user::Focus(tela->txt_pct_icms);
    ui::user::Type(tela->txt_pct_icms, "12");
    ui::user::Focus(tela->cmd_ok);  // calculates
    janelas.ProcessEvents();
    EXPECT_TRUE(tela->Expandida());
    // 12 units x 3,80 = 45,60: neither the note's freight of 15 nor the 5 typed for IPI is added
    // here.
    EXPECT_EQ(tela->lbl_valor_total.Caption(), "45,60");
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, pasta / "frm_movimento_dados_produto.png"));
    tela->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
