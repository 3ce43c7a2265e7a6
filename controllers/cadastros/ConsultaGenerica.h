#pragma once
// The registration controllers that let the user choose a registration in
// the registration display's generic lookup, when the screen gives no key.

#include <core/Enumeracoes.h>

#include <cstdint>
#include <memory>

class cDPRetornoConsulta;

namespace consulta_generica {

// The lookup of that kind, inactive registrations hidden; a blank answer
// (empty code and description) when the user leaves it without a choice
// or the display gives none.
std::shared_ptr<cDPRetornoConsulta> Consulta(eConsultaCadastro tipo);

// The chosen code as a key; 0 when nothing was chosen or the code is no
// whole number.
int32_t CodigoEscolhido(const std::shared_ptr<cDPRetornoConsulta>& escolhido);

}  // namespace consulta_generica
