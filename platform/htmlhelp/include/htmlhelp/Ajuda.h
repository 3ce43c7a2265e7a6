#pragma once
// Help-viewer port. `arquivo` may carry a window name after ">" as the
// viewer expects ("Ajuda.chm>Principal").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace htmlhelp {

inline constexpr int kExibeTopico = 0;    // HH_DISPLAY_TOPIC
inline constexpr int kAjudaContexto = 15; // HH_HELP_CONTEXT

class IAjuda {
public:
    virtual ~IAjuda() = default;
    // True when a viewer window was opened.
    virtual bool Exibe(const std::string& arquivo, int comando, std::optional<int32_t> contexto) = 0;
};

// No help viewer exists on this platform yet: nothing opens, as when the
// viewer cannot find the file; the caller carries on.
class AjudaIndisponivel : public IAjuda {
public:
    bool Exibe(const std::string&, int, std::optional<int32_t>) override { return false; }
};

struct ChamadaAjuda {
    std::string arquivo;
    int comando;
    std::optional<int32_t> contexto;
};

class AjudaGravadora : public IAjuda {
public:
    bool Exibe(const std::string& arquivo, int comando, std::optional<int32_t> contexto) override;
    std::vector<ChamadaAjuda> chamadas;
};

IAjuda& Servico();
void DefineServico(std::shared_ptr<IAjuda> servico);  // nullptr restores the default

}  // namespace htmlhelp
