/*
 * Gives the core a stateless adapter whose capture result goes back unchanged as the outcome of
 * the save, and separately gives the report library its Qt preview and printer service.
 */
#include "LigacaoTelas.h"

#include <memory>

#include <report/Printer.h>
#include <reportqt/Render.h>
#include <uiqt/Platform.h>

#include <core/ICapturaTela.h>

namespace host {
namespace {

class CapturaTelaQt : public ICapturaTela {
public:
    bool SalvaTela(const std::filesystem::path& arquivo) override { return uiqt::CaptureScreen(arquivo); }
};

}  // namespace

void LigaCapturaTelaQt() { DefineCapturaTela(std::make_shared<CapturaTelaQt>()); }

void LigaRelatoriosQt() {
    reportqt::InstallPreview();
    rpt::SetPrinterService(std::make_shared<reportqt::QtPrinterService>());
}

}  // namespace host
