// The inventory screen as a real window (Qt, offscreen), closing with the
// accounting group open: one picture in the build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "InventarioTelaTest.h"

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <dlg/Dialogs.h>

namespace {

class FiguraInventarioTest : public InventarioTelaTest {};

TEST_F(FiguraInventarioTest, OGrupoContabilAbertoSobreOsProdutos) {
    const auto pasta = PastaFiguras();
    Contabil();
    for (int i = 1; i <= 6; ++i) Produto("P" + std::to_string(i), i);
    Db().Exec("UPDATE produto SET descricao = 'PARAFUSO SEXTAVADO ' || codigo");
    InventarioComCustos(7, "2024-03-01", 1,
                        "('P1', 10, 2, 1.5), ('P2', 4, 3, 3), ('P3', 120, 0.35, 0.33), ('P4', 7.5, 12.9, 12.4), "
                        "('P5', 0, 8, 8), ('P6', 33, 1.1, 1.05)");
    // The month is chosen in the picker, a scripted modal form of the
    // headless host; the window is drawn afterwards.
    auto tela = Abre();
    Busca(*tela, 3, 2024);
    Filtra(*tela);
    Lanca(*tela, "P4", "8");

    uiqt::test::PicturePlatform janelas;
    tela->Hide();
    tela->Show();
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::Click(tela->ubFechar);
    janelas.ProcessEvents();
    ASSERT_TRUE(tela->ugbContabil.Visible());
    EXPECT_EQ(tela->utxtValorSaldoFinal.Text(), "207,05");
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, pasta / "frm_encerramento_inventario.png"));
    ui::user::Click(tela->ubCancelarContabil);
    tela->Unload();
    janelas.ProcessEvents();
}

}  // namespace
#endif
