/*
 * Forwards a sales order's total and state caption to the rules shared with purchase orders.
 */
#include <domain/pedidos/cDPPedidoVenda.h>

#include <core/ProtegeChamada.h>

#include <domain/pedidos/RegrasPedido.h>

// Movimentacao is created on read, so an order without one is summed over a new movement.
rt::Currency cDPPedidoVenda::SomaValorTotalPedido() { return SomaTotalPedido(*Movimentacao()); }

std::string cDPPedidoVenda::RetornaDescricaoEnumSituacaoPedido(eTipoSituacaoPedido eTipoSitPedido) {
    return ProtegeChamada("cDPPedidoCompra - RetornaDescricaoEnumSituacaoPedido", std::string(),
                          [&] { return DescricaoSituacaoPedido(eTipoSitPedido, false); });
}
