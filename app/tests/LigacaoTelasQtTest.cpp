// With the Qt rendering up, the error report's screen picture is a real
// capture of the windows on the screen.
#include <filesystem>

#include <gtest/gtest.h>

#include <report/Printer.h>
#include <reportqt/Render.h>
#include <ui/Form.h>
#include <uiqt/Platform.h>

#include <core/ICapturaTela.h>
#include "LigacaoTelas.h"

namespace {

class tela_qualquer : public ui::Form {
public:
    tela_qualquer() : Form("tela_qualquer", "Teste") { SetCaption("Movimentação de Estoque"); }
};

TEST(LigacaoTelasQtTest, ErrorReportCaptureWritesAPictureOfTheScreen) {
    uiqt::Platform telas;
    host::LigaCapturaTelaQt();
    auto tela = ui::New<tela_qualquer>();
    tela->Show();
    telas.ProcessEvents();

    auto arquivo = std::filesystem::path(std::getenv("PROJECT_BINARY_DIR")) / "screenshots" / "Erro5.jpg";
    std::filesystem::create_directories(arquivo.parent_path());
    std::filesystem::remove(arquivo);
    ASSERT_TRUE(CapturaTela());
    EXPECT_TRUE(CapturaTela()->SalvaTela(arquivo));
    EXPECT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_GT(std::filesystem::file_size(arquivo), 0u);

    tela->Unload();
    DefineCapturaTela(nullptr);
}

// Reports the screens open print on the workstation's printers, not on
// whatever service a test or nobody left installed.
TEST(LigacaoTelasQtTest, ReportsPrintThroughQtOnceTheHostIsUp) {
    uiqt::Platform telas;
    auto anterior = rpt::SetPrinterService(nullptr);
    host::LigaRelatoriosQt();
    EXPECT_NE(dynamic_cast<reportqt::QtPrinterService*>(rpt::CurrentPrinterService().get()), nullptr);
    rpt::SetPrinterService(anterior);
}

}  // namespace
