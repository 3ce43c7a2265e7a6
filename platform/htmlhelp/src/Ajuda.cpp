/*
 * Holds the one help service the program shares and creates the silent default when none is set.
 */
#include "htmlhelp/Ajuda.h"

namespace htmlhelp {
namespace {
std::shared_ptr<IAjuda>& Atual() {
    static std::shared_ptr<IAjuda> a;
    return a;
}
}  // namespace

bool AjudaGravadora::Exibe(const std::string& arquivo, int comando, std::optional<int32_t> contexto) {
    chamadas.push_back({arquivo, comando, contexto});
    return true;
}

IAjuda& Servico() {
    auto& a = Atual();
    if (!a) a = std::make_shared<AjudaIndisponivel>();
    // The reference is good only until DefineServico replaces the service.
    return *a;
}

void DefineServico(std::shared_ptr<IAjuda> servico) { Atual() = std::move(servico); }

}  // namespace htmlhelp
