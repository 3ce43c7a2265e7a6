#pragma once
// The part of a purchase-order line meant for one store.

#include <memory>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/empresa/cDPEmpresas.h>

class cDPItemPedidoCompra;

class cDPItemPedidoPorEmpresa : public rt::Object {
public:
    // The line this part belongs to, held weakly: the line keeps its parts
    // in a bare collection (colItemporEmpresa), so the part reads the line
    // while something else holds it and no object after; none until set.
    std::shared_ptr<cDPItemPedidoCompra> ItemPedidoCompra() const { return itemPedido_.lock(); }
    void ItemPedidoCompra(const std::shared_ptr<cDPItemPedidoCompra>& item) { itemPedido_ = item; }
    std::shared_ptr<cDPEmpresas> Empresa;
    rt::Currency Quantidade;

private:
    std::weak_ptr<cDPItemPedidoCompra> itemPedido_;
};
