#pragma once
// What the mappers of a movement's rows take from the movement: its company
// and the condition that picks the rows hanging off it.

#include <domain/movimentacao/cDPMovimentacao.h>

#include <core/cUtlGeral.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace movimento {

inline int32_t Empresa(const cDPMovimentacao& mov) { return mov.Empresa()->Codigo; }

// "fk_empresa = 3 AND fk_movimentacao = 12", the columns optionally under an
// alias ("IM.").
inline std::string Linhas(const cDPMovimentacao& mov, std::string_view alias = {}) {
    if (!alias.empty()) cUtlGeral::ExigeIdentificador(alias.substr(0, alias.size() - 1));
    return std::string(alias) + "fk_empresa = " + std::to_string(Empresa(mov)) + " AND " + std::string(alias) +
           "fk_movimentacao = " + std::to_string(mov.Identificador);
}

}  // namespace movimento
