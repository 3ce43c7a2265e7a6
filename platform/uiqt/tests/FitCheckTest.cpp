// The captions' fit check of the picture tests: a caption its control cuts
// is named, with its control; one that fits, or a control not shown, is not.
#include <algorithm>
#include <string>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <uiqt/testing/PicturePlatform.h>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class ApertadoForm : public ui::Form {
public:
    ApertadoForm() : Form("tela_apertada") {
        SetCaption("Legendas");
        // Twips: 15 to the pixel.
        lblCurta.SetCaption("Tipo de Visualização");
        lblCurta.Move(120, 120, 900, 240);
        lblLarga.SetCaption("Tipo de Visualização");
        lblLarga.Move(120, 480, 3600, 240);
        lblQuebrada.SetCaption("Permitir digitar descrição na tela de vendas");
        lblQuebrada.Move(120, 840, 1500, 400);
        cmdCurto.SetCaption("&Imprimir relatório");
        cmdCurto.Move(120, 1440, 900, 360);
        cmdLargo.SetCaption("&Sair");
        cmdLargo.Move(1200, 1440, 1200, 360);
        chkCurto.SetCaption("Operação com Combustível");
        chkCurto.Move(120, 1920, 1200, 240);
        fraCurto.SetCaption("Configuração Por Estado");
        fraCurto.Move(120, 2280, 900, 600);
        lblEscondida.SetCaption("Não Autorizada pela SEFAZ");
        lblEscondida.Move(120, 3000, 300, 240);
        lblEscondida.SetVisible(false);
        grdTitulos.Move(120, 3360, 6000, 1500);
    }
    ui::Label lblCurta{this, "lblCurta"};
    ui::Label lblLarga{this, "lblLarga"};
    ui::Label lblQuebrada{this, "lblQuebrada"};
    ui::CommandButton cmdCurto{this, "cmdCurto"};
    ui::CommandButton cmdLargo{this, "cmdLargo"};
    ui::CheckBox chkCurto{this, "chkCurto"};
    ui::Frame fraCurto{this, "fraCurto"};
    ui::Label lblEscondida{this, "lblEscondida"};
    ui::Grid grdTitulos{this, "grdTitulos", ui::GridFamily::List};

protected:
    void Form_Load() override {
        grdTitulos.AddColumn("Documento", "Documento", 40);
        grdTitulos.AddColumn("Cliente", "Cliente", 220);
    }
};

using FitCheckTest = QtScreensTest;

TEST_F(FitCheckTest, NamesEachCutCaptionWithItsControlAndNoOther) {
    auto form = ui::New<ApertadoForm>();
    ShowAndWait(*form);
    std::vector<std::string> cortados;
    for (const CaptionCut& c : CaptionsCut(*form)) {
        EXPECT_GT(c.needed, c.room) << c.control;
        cortados.push_back(c.control + ": " + c.caption);
    }
    std::sort(cortados.begin(), cortados.end());
    EXPECT_EQ(cortados, (std::vector<std::string>{
                            "chkCurto: Operação com Combustível",
                            "cmdCurto: Imprimir relatório",
                            "fraCurto: Configuração Por Estado",
                            "grdTitulos: Documento",
                            "lblCurta: Tipo de Visualização",
                            "lblQuebrada: Permitir digitar descrição na tela de vendas",
                        }));

    // Widened, they all fit.
    form->lblCurta.SetWidth(3600);
    form->lblQuebrada.Move(120, 840, 6000, 400);
    form->cmdCurto.SetWidth(3000);
    form->chkCurto.SetWidth(4000);
    form->fraCurto.SetWidth(4000);
    form->grdTitulos.SetColumnWidth(1, 120);
    TestPlatform().ProcessEvents();
    for (const CaptionCut& c : CaptionsCut(*form)) ADD_FAILURE() << c.control << ": " << c.caption;
}

// Through the picture tests' platform, a picture of a screen with a cut
// caption fails the test and names the picture, the control and the caption.
TEST_F(FitCheckTest, APictureWithACutCaptionFailsItsTest) {
    auto form = ui::New<ApertadoForm>();
    ShowAndWait(*form);
    form->lblQuebrada.Move(120, 840, 6000, 400);
    form->cmdCurto.SetWidth(3000);
    form->chkCurto.SetWidth(4000);
    form->fraCurto.SetWidth(4000);
    form->grdTitulos.SetColumnWidth(1, 120);
    TestPlatform().ProcessEvents();
    const auto file = BuildFolder() / "screenshots" / "tela_apertada.png";
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        const PictureHook antes = SetPictureHook(&uiqt::test::ReportCaptionsCut);
        EXPECT_TRUE(SaveFormPicture(*form, file));
        SetPictureHook(antes);
    }
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(falhas.GetTestPartResult(0).message(),
                ::testing::HasSubstr("legenda cortada em tela_apertada.png, lblCurta: \"Tipo de Visualização\""));
}

} // namespace
} // namespace uiqt::testing
