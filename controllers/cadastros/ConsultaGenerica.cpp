#include <controllers/cadastros/ConsultaGenerica.h>

#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

namespace consulta_generica {

std::shared_ptr<cDPRetornoConsulta> Consulta(eConsultaCadastro tipo) {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    bool inativos = false;
    auto escolhido = display ? display->ConsultasCadastros(tipo, inativos) : nullptr;
    return escolhido ? escolhido : std::make_shared<cDPRetornoConsulta>();
}

int32_t CodigoEscolhido(const std::shared_ptr<cDPRetornoConsulta>& escolhido) {
    if (!escolhido) return 0;
    const std::string codigo = rt::Trim(escolhido->Codigo);
    // Digits only, and small enough for a key: anything else is no choice
    // rather than an overflow.
    if (codigo.empty() || codigo.size() > 9 ||
        !std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return 0;
    return static_cast<int32_t>(std::stol(codigo));
}

}  // namespace consulta_generica
