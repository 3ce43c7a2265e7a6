// The cash dialogs the closing and the species transfer open over
// themselves, each as a real window (Qt, offscreen): one picture each in
// the build's screenshots/, checked for cut captions and hidden controls.
#ifdef HOLVEX_COM_QT
#include "TitulosReceberTest.h"

#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>

#include <domain/caixa/cDPFechamentoCaixaConciliado.h>

#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <memory>

namespace {

class FigurasDialogosCaixaTest : public TitulosReceberTest {};

// The species row of cash with a drawer taken off and the count typed.
TEST_F(FigurasDialogosCaixaTest, TheSpeciesRowDialogIsPictured) {
    uiqt::test::PicturePlatform janelas;
    auto linha = std::make_shared<cDPFechamentoCaixaConciliado>();
    linha->CodigoEspecie("1");
    linha->Especie = "DINHEIRO";
    linha->ValorVendas = 300;
    linha->CodigoPortador = 1;
    linha->Portador = "Cofre";
    auto d = ui::New<frm_edi_fechamento_caixa_conciliado>();
    d->cDPFechamento = linha;
    d->Show(ui::Modality::Modeless);
    Digita(d->utxtGaveta, "50");
    Enter(*d);
    Digita(d->utxtConferencia, "250");
    Enter(*d);
    janelas.ProcessEvents();
    EXPECT_EQ(d->utxtSaldoFinal.Text(), "250,00");
    EXPECT_EQ(d->utxtDiferenca.Text(), "0,00");
    // Its header bar across the window's top, the fields under it.
    EXPECT_EQ(uiqt::test::HeaderBar(*d, d->lblTitulo), "");
    EXPECT_TRUE(uiqt::SaveFormPicture(*d, PastaFiguras() / "frm_edi_fechamento_caixa_conciliado.png"));
    d->Unload();
    janelas.ProcessEvents();
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The receivables picker of carrier 1 after a search, one title ticked.
TEST_F(FigurasDialogosCaixaTest, TheReceivablesPickerIsPicturedWithATitleTicked) {
    uiqt::test::PicturePlatform janelas;
    auto p = ui::New<Picker>();
    p->lngPortador = 1;
    p->Show(ui::Modality::Modeless);
    ui::user::PressKey(*p, ui::vbKeyF1);
    ASSERT_EQ(p->ufgListagem.DataRowCount(), 3);
    ui::user::ClickCell(p->ufgListagem, 0, Picker::cMarca);
    janelas.ProcessEvents();
    EXPECT_EQ(p->utxtTotal.Text(), "35,75");
    EXPECT_TRUE(uiqt::SaveFormPicture(*p, PastaFiguras() / "frm_consulta_contas_receber.png"));
    p->Unload();
    janelas.ProcessEvents();
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
#endif
