#include "LigacaoTelas.h"

#include <memory>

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

}  // namespace host
