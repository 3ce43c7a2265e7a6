#pragma once
// The controller of the purchase-order entry screen: the order's checks, its
// save and delete after the user's answer, its load, the checks of a new
// payment term and of the delivery date, and the calculation-parameter
// catalog. The order mapper writes an order whole, in one transaction.
//
//     cCtrlPedidoCompra ctrl;
//     bool alterar = pedido->NumeroPedido != 0;
//     if (ctrl.SalvarPedidoCompra(pedido, alterar)) ...   // written; else nothing changed

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cCrdMovimento;
class cDPMovimentacao;
class cDPPedidoCompra;

namespace rt {
class Collection;
class Variant;
}

class cCtrlPedidoCompra : public rt::Object {
public:
    cCtrlPedidoCompra();
    ~cCtrlPedidoCompra() override;

    // A changed order that was authorized or confirmed is saved open; when
    // the save is not written the order keeps the status it had.
    bool SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool bolAlterar);
    bool Excluir(const std::shared_ptr<cDPPedidoCompra>& cDPPedCompra);
    // Reads the order of Movimentacao.Empresa and NumeroPedido into the object.
    bool IniciaBuscaDados(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    // Accepting the question on an authorized or confirmed order sets the
    // object's status to open (the row keeps its status until a save).
    bool ValidaObjeto(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool ValidaLancPrazo(int32_t lngPrazo, const std::shared_ptr<cDPMovimentacao>& DPMovimentacao);
    // True unless both are dates and the delivery comes before the issue.
    bool ValidaDataEntrega(const std::string& strDataEmissao, const rt::Variant& strDataEntrega);
    // Replaced by every calculation parameter when the mapper reads them.
    void PreencheListcomParametrosCalculo(std::shared_ptr<rt::Collection>& colColParamCalc);

private:
    cCrdMovimento& Criador();
    std::unique_ptr<cCrdMovimento> criador_;
};
