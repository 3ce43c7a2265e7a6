/*
 * Answers the purchase-order report with one of two mapper queries, chosen by the kind in the
 * request. The creator is made by the first call that needs it and then reused, while the mapper
 * is asked for anew each time.
 */
#include <controllers/relatorios/cCtrlRelPedidosCompra.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/interfaces/cIMapPedidoCompra.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelPedidosCompra, "Mirtox.cCtrlRelPedidosCompra");

cCtrlRelPedidosCompra::cCtrlRelPedidosCompra() = default;
// Defined here because the header only forward-declares cCrdMovimento, and unique_ptr needs the
// complete type to delete it.
cCtrlRelPedidosCompra::~cCtrlRelPedidosCompra() = default;

cCrdMovimento& cCtrlRelPedidosCompra::Criador() {
    if (!criador_) criador_ = std::make_unique<cCrdMovimento>();
    return *criador_;
}

bool cCtrlRelPedidosCompra::ObtemDadosRelatorioporPedido(
    std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTelaRelPedCompra) {
    return ProtegeChamada("cCtrlRelPedidosCompra - ObtemDadosRelatorioporPedido", false, [&] {
        if (!dtoTelaRelPedCompra) rt::Raise(rt::errnum::ObjectNotSet);
        const uint8_t tipo = dtoTelaRelPedCompra->TipoRelatorio;
        // Checked before Criador(), so kind 0 or 3 makes neither creator nor mapper, and the
        // choice below can treat anything but 1 as 2.
        if (tipo != 1 && tipo != 2) return false;
        auto mapa = Criador().CrieMapPedidoCompra();
        if (!mapa) return false;
        return tipo == 1 ? mapa->ObtemRelPedidoCompraAnalitico(dtoTelaRelPedCompra)
                         : mapa->ObtemRelSinteticoPedidoCompra(dtoTelaRelPedCompra);
    });
}
