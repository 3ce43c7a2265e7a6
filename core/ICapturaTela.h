#pragma once
// Saves a picture of the screen for an error report. The screen platform
// installs the real service; without one nothing is saved. A failed capture
// never stops the report.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ICapturaTela {
public:
    virtual ~ICapturaTela();
    // Writes the picture to the file (overwriting it); false or an exception
    // when no picture could be taken or saved.
    virtual bool SalvaTela(const std::filesystem::path& arquivo) = 0;
};

void DefineCapturaTela(std::shared_ptr<ICapturaTela> servico);
std::shared_ptr<ICapturaTela> CapturaTela();

// Remembers what it was asked to save; with falhar set it throws instead.
class cCapturaTelaGravadora : public ICapturaTela {
public:
    bool SalvaTela(const std::filesystem::path& arquivo) override;
    std::vector<std::filesystem::path> Arquivos;
    bool falhar = false;
};
