// The inventory picker on its own, over the real inventory table; today is
// 15/05/2024.
#include "InventarioTelaTest.h"

#include <dlg/Dialogs.h>
#include <ui/Keys.h>
#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <string>

namespace {

// Opens the picker without the inventory screen and reads its answer straight from intMes and
// intAno.
class BuscaInventarioTest : public InventarioTelaTest {
protected:
    // The company is set before Show, so it is in place when a tick box looks up that company's
    // inventories.
    std::shared_ptr<frm_busca_inventario> Abre(int32_t empresa = 3) {
        auto p = ui::New<frm_busca_inventario>();
        p->intEmpresa = empresa;
        p->Show();
        return p;
    }
    // Reads "0/0" as long as nothing is confirmed, and again after a cancel.
    static std::string Resposta(const frm_busca_inventario& p) {
        return std::to_string(p.intMes) + "/" + std::to_string(p.intAno);
    }
    // Adds " travadas" when at least one of the two lists is disabled, so a text without it proves
    // that both are free.
    static std::string Listas(const frm_busca_inventario& p) {
        return p.ucbMes.Text() + " " + p.ucbAno.Text() + (p.ucbMes.Enabled() && p.ucbAno.Enabled() ? "" : " travadas");
    }
};

TEST_F(BuscaInventarioTest, AbreNoMesCorrenteEConfirmarOuCancelar) {
    auto p = Abre();
    EXPECT_EQ(Listas(*p), "Maio 2024");
    EXPECT_EQ(p->ucbMes.ListCount(), 12);
    EXPECT_EQ(p->ucbAno.List(0), "2000");
    EXPECT_EQ(p->ucbAno.List(p->ucbAno.ListCount() - 1), "2029");  // five years ahead
    EXPECT_EQ(Resposta(*p), "0/0");
    ui::user::Click(p->ubConfirmar);
    EXPECT_EQ(Resposta(*p), "5/2024");
    EXPECT_FALSE(p->Visible());

    // The keys act whichever control has the focus.
    p = Abre();
    // The year is left at the proposed 2024, so the answer mixes a chosen month with an untouched
    // year.
    ui::user::ChooseItem(p->ucbMes, "Janeiro");
    ui::user::Focus(p->ucbAno);
    ui::user::PressKey(*p, ui::vbKeyF1);
    EXPECT_EQ(Resposta(*p), "1/2024");
    // The same object is shown again while it still holds 1/2024, so the 0/0 below proves that
    // cancelling drops an earlier answer.
    p->Show();
    ui::user::Focus(p->ucbMes);
    ui::user::PressKey(*p, ui::vbKeyF2);
    EXPECT_EQ(Resposta(*p), "0/0");
    EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(BuscaInventarioTest, UltimoAbertoOuFechado) {
    // Tuples are key, date and situation. March must win as last closed: January has the higher
    // key but the earlier date, and April, though later, has situation 3, which does not count as
    // closed here. None has situation 1, so the search for an open one fails.
    SoInventarios("(1, '2024-03-01', 2), (2, '2024-01-01', 2), (3, '2024-04-01', 3)");
    auto p = Abre();
    {
        SCOPED_TRACE("nenhum aberto");
        caixas->ExpectMsgBox();
        ui::user::Click(p->uchkUltimoAberto);
        EXPECT_EQ(caixas->LastBox().prompt, "Nenhum inventário aberto encontrado!");
        EXPECT_EQ(caixas->LastBox().buttons, dlg::vbOKOnly);  // plain, no icon
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        // Emptied here so that the check at the end of the test covers just the steps that follow.
        caixas->Clear();
        // The failed search takes the tick back and leaves the other box and both lists usable.
        EXPECT_FALSE(p->uchkUltimoAberto.IsChecked());
        EXPECT_TRUE(p->uchkUltimoFechado.Enabled());
        EXPECT_EQ(Listas(*p), "Maio 2024");
    }
    {
        SCOPED_TRACE("último fechado: março");
        ui::user::Click(p->uchkUltimoFechado);
        EXPECT_TRUE(p->uchkUltimoFechado.IsChecked());
        EXPECT_EQ(Listas(*p), "Março 2024 travadas");
        // While one box is ticked the other is disabled, so the two searches cannot both be on.
        EXPECT_FALSE(p->uchkUltimoAberto.Enabled());
    }
    {
        SCOPED_TRACE("desmarcado: o mês fica, as listas livres");
        // Unticking frees the lists but does not go back to May, the month proposed at opening.
        ui::user::Click(p->uchkUltimoFechado);
        EXPECT_EQ(Listas(*p), "Março 2024");
        EXPECT_TRUE(p->uchkUltimoAberto.Enabled());
        ui::user::Click(p->uchkUltimoFechado);
        // Confirming works with the lists locked and answers the month found by the search.
        ui::user::Click(p->ubConfirmar);
        EXPECT_EQ(Resposta(*p), "3/2024");
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Company codes above 32767 are looked up as they are; an inventory older
// than the list's first year gets its year into the list.
TEST_F(BuscaInventarioTest, EmpresaGrandeEAnoForaDaLista) {
    Db().Exec("INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES "
              "(1, 70000, 1, '1998-11-01')");
    auto p = Abre(70000);
    ui::user::Click(p->uchkUltimoAberto);
    EXPECT_EQ(Listas(*p), "Novembro 1998 travadas");
    // Just the missing year is put in front: 1998 is followed directly by 2000, with 1999 left
    // out.
    EXPECT_EQ(p->ucbAno.List(0), "1998");
    EXPECT_EQ(p->ucbAno.List(1), "2000");
    ui::user::Click(p->ubConfirmar);
    EXPECT_EQ(Resposta(*p), "11/1998");
    EXPECT_TRUE(caixas->Boxes().empty());
}

#ifdef HOLVEX_COM_QT
// The picker as a real window with the last closed inventory ticked, its
// month and year locked: one picture in the build's screenshots/.
TEST_F(BuscaInventarioTest, ThePickerIsPicturedWithTheLastClosedInventory) {
    // Created before the picker, so that the form is opened on this platform.
    uiqt::test::PicturePlatform janelas;
    SoInventarios("(1, '2024-03-01', 2), (2, '2024-01-01', 2)");
    auto p = Abre();
    ui::user::Click(p->uchkUltimoFechado);
    // Lets pending window events run, so that the picture shows the ticked box and the locked
    // lists.
    janelas.ProcessEvents();
    EXPECT_EQ(Listas(*p), "Março 2024 travadas");
    EXPECT_TRUE(uiqt::SaveFormPicture(*p, PastaFiguras() / "frm_busca_inventario.png"));
    // Unloaded and processed while the platform object still exists, as it is destroyed at the end
    // of the test.
    p->Unload();
    janelas.ProcessEvents();
    EXPECT_TRUE(caixas->Boxes().empty());
}
#endif

}  // namespace
