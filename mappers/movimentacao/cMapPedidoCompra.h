#pragma once
// Purchase orders (tb_pedido_compra on top of a movement header): the whole
// order saved, deleted or moved to another status in one transaction. Made
// by cCrdMovimento.CrieMapPedidoCompra; one level of the shared connection
// for the object's life. A save hands this mapper's manager down to the
// movement-header and term mappers.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPedidoCompra.h>

#include <memory>

class cMapPedidoCompra : public cMapeador, public cIMapPedidoCompra {
public:
    cMapPedidoCompra();

    // One transaction; on a failure everything is rolled back and
    // "Inconsistência na atualização dos dados" is shown. A new order ends
    // with its own number in NumeroPedido and its movement key in the
    // movement's Identificador.
    bool SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool& bolAlterar) override;
    // One transaction, then "Registros excluídos com sucesso!", or
    // "Inconsistência na exclusão de registros" after the rollback.
    bool ExcluirPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& cDPPedidoCompras) override;
    // The status held in SituacaoPedido written into the order items and the
    // order, in one transaction; no audit row, no message of its own.
    bool AlteraStatusPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) override;

    // The save, the delete and the status update of the order row, without
    // a transaction of their own.
    bool PersisteDadosPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool bolAlterar);
    bool Excluir(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool AtualizaStatusPedido(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
};
