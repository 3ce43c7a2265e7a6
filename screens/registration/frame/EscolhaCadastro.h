#pragma once
// A registration typed by code or chosen in the generic lookup, as the
// presentation-group and goal-link screens find products and groups: a
// code is looked up directly (nothing found gives an empty answer); an
// empty code opens the lookup of that kind without inactive rows (left
// without a choice, an empty answer too).

#include <memory>
#include <string>

class cDPRetornoConsulta;

namespace escolha_cadastro {

// The product of that code (the code compared as text), code and description.
std::shared_ptr<cDPRetornoConsulta> Produto(const std::string& codigo);
// The presentation group of that key, key and name.
std::shared_ptr<cDPRetornoConsulta> GrupoApresentacao(const std::string& codigo);

}  // namespace escolha_cadastro
