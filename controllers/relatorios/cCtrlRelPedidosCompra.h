#pragma once
// The purchase-order report filter's controller: the analytic (kind 1) or
// synthetic (kind 2) report data. It keeps its movement creator.
#include <rt/Object.h>

#include <memory>

class cCrdMovimento;
class dtoTelaRelPedidosCompra;

class cCtrlRelPedidosCompra : public rt::Object {
public:
    cCtrlRelPedidosCompra();
    ~cCtrlRelPedidosCompra() override;

    // False for any other kind, without asking the mapper.
    bool ObtemDadosRelatorioporPedido(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTelaRelPedCompra);

private:
    cCrdMovimento& Criador();
    std::unique_ptr<cCrdMovimento> criador_;
};
