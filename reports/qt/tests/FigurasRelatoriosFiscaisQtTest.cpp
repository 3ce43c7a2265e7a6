// The fiscal and statement report screens as real windows, and the first
// page of their layouts drawn by the Qt renderer, as pictures in the build
// folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/contabil/frm_ImpressaoBalancete.h>

#include <domain/contabil/dtoRelatorioBalancete.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <uiqt/Platform.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;

class FigurasRelatoriosFiscaisQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    // The screen, shown modeless, as a picture.
    void FotografaTela(ui::Form& tela, const char* nome) {
        tela.Show(ui::Modality::Modeless);
        plataforma.ProcessEvents();
        const fs::path figura = Pasta() / (std::string(nome) + ".png");
        fs::remove(figura);
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura)) << nome;
        tela.Unload();
        plataforma.ProcessEvents();
    }

    uiqt::Platform plataforma;
};

TEST_F(FigurasRelatoriosFiscaisQt, TrialBalancePrintScreen) {
    auto tela = ui::New<frm_ImpressaoBalancete>();
    tela->dtoRelatorio = std::make_shared<dtoRelatorioBalancete>();
    tela->dtoRelatorio->RelatorioPorMovimentacao = true;
    FotografaTela(*tela, "impressao_balancete");
}

} // namespace
