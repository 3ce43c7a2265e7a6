#pragma once
// What the mappers of a movement's rows take from the movement: its company,
// the condition that picks the rows hanging off it, and the keys a save of
// it hands out.

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>

#include <mappers/frame/ChavesDadas.h>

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

// Every key a save of the movement may give: the header's, its totals',
// and each item's with its transport and its order line.
inline void GuardaChaves(cDPMovimentacao& mov, ChavesDadas& chaves) {
    chaves.Guarda(mov.Identificador);
    chaves.Guarda(mov.DPNotas()->Identificador);
    for (const auto& elemento : *mov.ItemMovimentacao()) {
        auto item = elemento.AsObject<cDPItemMovimentacao>();
        if (!item) continue;
        chaves.Guarda(item->Identificador);
        chaves.Guarda(item->DPTransportes()->Identificador);
        chaves.Guarda(item->DPItemPedidoCompra()->Identificador);
    }
}

}  // namespace movimento
