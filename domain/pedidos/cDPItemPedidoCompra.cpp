/*
 * Tells from a purchase-order line's own state, without consulting the order's, whether the line
 * may still be removed.
 */
#include <domain/pedidos/cDPItemPedidoCompra.h>

#include <core/ProtegeChamada.h>

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/pedidos/RegrasPedido.h>

bool cDPItemPedidoCompra::ValidaExclusaoItem() {
    return ProtegeChamada("cDPItemPedidoCompra - ValidaExclusaoItem", false,
                          [&] { return SituacaoEntre(SituacaoItem, 1, 3); });
}
