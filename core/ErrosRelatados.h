#pragma once
// How many failures cErros::ValidaErros has reported on this thread so far.
// A caller that got a callee's neutral value tells by it whether the callee
// has already said why:
//
//     const auto antes = ErrosRelatados();
//     if (!mapa->ObtemPedidoCompra(pedido) && ErrosRelatados() == antes) ... // not found
#include <cstdint>

uint64_t ErrosRelatados() noexcept;
