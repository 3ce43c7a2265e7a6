#pragma once
// The purchase-order data of each item of an order (tb_item_pedidocompra):
// status, received quantity and the product's price and cost when the
// order was saved. Created by the item mapper and by the order mapper's
// status change, and by cCrdMovimento.CrieMapItemPedidoCompra for the host;
// its manager is its own, over the one shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapItemPedidoCompra.h>

#include <memory>

class cDPItemMovimentacao;
class cDPMovimentacao;

class cMapItemPedidoCompra : public cMapeador, public cIMapItemPedidoCompra {
public:
    cMapItemPedidoCompra();

    // Always a new store-prefixed key, also on a change (the caller has
    // deleted the old rows); the price and cost from the item product's
    // data.
    bool PersisteDadosItemPedido(const std::shared_ptr<cDPItemPedidoCompra>& cDPItemPC, bool bolAlterar);
    bool ExcluirItemPedidoCompra(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // situacao_item of every order item of the movement becomes the order's
    // status; True only when at least one row changed.
    bool AtualizaStatusTodosItemPedido(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    // The stored order data of the item (its DPItemPedidoCompra), and the
    // product's price and cost as they were when the order was saved in
    // place of the current ones. True whether or not a row was found.
    bool ObtemItensPedidoCompra(const std::shared_ptr<cDPItemMovimentacao>& DPItemMovimentacao);

    // The latest delivery date and the quantity still to receive of the
    // product's open order items (orders neither closed nor cancelled),
    // written into the item's movement and quantity when above 0. Always
    // Empty.
    rt::Variant VerificaQuantidadeDataEntrega(std::shared_ptr<cDPItemPedidoCompra>& DPItemPedidoCompra,
                                              bool bolComSolicitacaoCompra) override;
    // Closes every item of the order (situacao_item 4), keeping its received
    // quantity (a Null one becomes 0). An item without its order-item row
    // stops the close with a message.
    bool AtualizaQtdeRecebidaItem(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) override;
};
