#pragma once
// Contract of cMapItemPedidoCompra (Jarnel), made by
// cCrdMovimento.CrieMapItemPedidoCompra. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>
#include <rt/Variant.h>

class cDPItemPedidoCompra;
class cDPPedidoCompra;

class cIMapItemPedidoCompra : public virtual rt::Object {
public:
    virtual rt::Variant VerificaQuantidadeDataEntrega(std::shared_ptr<cDPItemPedidoCompra>& DPItemPedidoCompra,
                                                      bool bolComSolicitacaoCompra) {
        return {};
    }
    virtual bool AtualizaQtdeRecebidaItem(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) { return false; }
};
