#pragma once
// A purchase order: a movement with a supplier, an order number and a state.
// The order owns its movement; the movement's PedidoCompra points back weakly.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>

class cDPParametrosSistema;

class cDPPedidoCompra : public rt::Object, public std::enable_shared_from_this<cDPPedidoCompra> {
public:
    int32_t NumeroPedido = 0;
    bool bolImpObsFor = false;
    std::string NomeVendedorFornecedor;
    std::string NumeroPedidoFornecedor;
    prop::CriadoNaLeitura<cDPfornecedor> DPFornecedor;
    // Created on first read; a set replaces it. Either way the movement's
    // PedidoCompra is linked back (weakly) to this order.
    std::shared_ptr<cDPMovimentacao> Movimentacao() const;
    void Movimentacao(std::shared_ptr<cDPMovimentacao> movimentacao);
    double TotalRecebido = 0;

    // The products total with the invoice amounts that the total-group
    // switches put into the invoice total, rounded to cents.
    rt::Currency SomaValorTotalPedido();

    eTipoSituacaoPedido SituacaoPedido{};

    // "Aberto" ... "Cancelado", "Fechado Aut."; empty text for any other value.
    std::string RetornaDescricaoEnumSituacaoPedido(eTipoSituacaoPedido eTipoSitPedido);
    bool ValidaFechamentoPedido();   // open, authorized or confirmed (also for cancelling)
    bool ValidaAlteracaoPedido();    // open only
    bool ValidaExclusaoPedido();     // open, authorized or confirmed
    // Authorized when orders need authorization, otherwise open.
    bool ValidaConfirmacaoPedido(const std::shared_ptr<cDPParametrosSistema>& DPParamSistema);
    bool VerificaAutorizadoConfirmado();  // authorized or confirmed

private:
    std::shared_ptr<cDPPedidoCompra> EuMesmo() const;

    mutable std::shared_ptr<cDPMovimentacao> movimentacao_;
};
