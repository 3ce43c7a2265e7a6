/*
 * Opens the registration display's lookup and turns the code it gives back into an integer key,
 * with 0 standing for no choice.
 */
#include <controllers/cadastros/ConsultaGenerica.h>

#include <controllers/comum/ChamadasControlador.h>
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
    std::shared_ptr<cDPRetornoConsulta> escolhido;
    chamadas_controlador::PeloDisplayCadastros([&](cIDisplayCadastros& display) {
        bool inativos = false;
        escolhido = display.ConsultasCadastros(tipo, inativos);
        return true;
    });
    // Callers get an object even without a choice, so they can read its fields without a null
    // test.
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
    // Nine digits reach 999999999 at most, which fits an int32_t; ten could pass 2147483647. "-5"
    // and "12a" were already answered with 0.
    return static_cast<int32_t>(std::stol(codigo));
}

}  // namespace consulta_generica
