/*
 * Holds the process-wide screen-capture service behind a mutex, plus a recording implementation
 * that touches no screen.
 */
#include <core/ICapturaTela.h>

#include <mutex>
#include <stdexcept>

ICapturaTela::~ICapturaTela() = default;

namespace {

std::mutex& Trava() {
    static std::mutex m;
    return m;
}

std::shared_ptr<ICapturaTela>& Servico() {
    static std::shared_ptr<ICapturaTela> s;
    return s;
}

} // namespace

void DefineCapturaTela(std::shared_ptr<ICapturaTela> servico) {
    std::lock_guard lock(Trava());
    Servico() = std::move(servico);
}

std::shared_ptr<ICapturaTela> CapturaTela() {
    std::lock_guard lock(Trava());
    // The returned copy shares ownership, so a service replaced meanwhile lives until its caller
    // lets go.
    return Servico();
}

bool cCapturaTelaGravadora::SalvaTela(const std::filesystem::path& arquivo) {
    // Throwing comes first, so a failed request leaves no entry in Arquivos.
    if (falhar) throw std::runtime_error("Não há imagem da tela para salvar");
    Arquivos.push_back(arquivo);
    return true;
}
