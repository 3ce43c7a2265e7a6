/*
 * Ties a purchase order to the movement it owns and answers which steps the order's state allows.
 * Both Movimentacao accessors pass the order itself to the linking helpers, so that the movement
 * can point back to it. The state checks only read SituacaoPedido; moving the order to another
 * state is left to the caller.
 */
#include <domain/pedidos/cDPPedidoCompra.h>

#include <core/ProtegeChamada.h>

#include <domain/FilhoLigado.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/pedidos/RegrasPedido.h>

// Gives the shared pointer that already owns this order, or null when none does, as for an order
// on the stack or still under construction. The const cast is needed because the reading accessor
// is const while the link takes a non-const order.
std::shared_ptr<cDPPedidoCompra> cDPPedidoCompra::EuMesmo() const {
    return std::const_pointer_cast<cDPPedidoCompra>(weak_from_this().lock());
}

// Const even though the first read stores a new movement, which is why movimentacao_ is mutable.
std::shared_ptr<cDPMovimentacao> cDPPedidoCompra::Movimentacao() const {
    return prop::FilhoLigadoNaLeitura(movimentacao_, EuMesmo(), &cDPMovimentacao::PedidoCompra);
}

void cDPPedidoCompra::Movimentacao(std::shared_ptr<cDPMovimentacao> movimentacao) {
    prop::TrocaFilhoLigado(movimentacao_, std::move(movimentacao), EuMesmo(), &cDPMovimentacao::PedidoCompra);
}

// Goes through the accessor, not the field, so that an order without a movement gets one before it
// is dereferenced.
rt::Currency cDPPedidoCompra::SomaValorTotalPedido() { return SomaTotalPedido(*Movimentacao()); }

std::string cDPPedidoCompra::RetornaDescricaoEnumSituacaoPedido(eTipoSituacaoPedido eTipoSitPedido) {
    return ProtegeChamada("cDPPedidoCompra - RetornaDescricaoEnumSituacaoPedido", std::string(),
                          [&] { return DescricaoSituacaoPedido(eTipoSitPedido, true); });
}

bool cDPPedidoCompra::ValidaFechamentoPedido() {
    return ProtegeChamada("cDPPedidoCompra - ValidaFechamentoPedido", false,
                          [&] { return SituacaoEntre(SituacaoPedido, 1, 3); });
}

bool cDPPedidoCompra::ValidaAlteracaoPedido() {
    return ProtegeChamada("cDPPedidoCompra - ValidaAlteracaoPedido", false,
                          [&] { return SituacaoPedido == eTipoSituacaoPedido::Aberto; });
}

bool cDPPedidoCompra::ValidaExclusaoPedido() {
    return ProtegeChamada("cDPPedidoCompra - ValidaExclusaoPedido", false,
                          [&] { return SituacaoEntre(SituacaoPedido, 1, 3); });
}

bool cDPPedidoCompra::ValidaConfirmacaoPedido(const std::shared_ptr<cDPParametrosSistema>& DPParamSistema) {
    return ProtegeChamada("cDPPedidoCompra - ValidaConfirmacaoPedido", false, [&] {
        // Only the value 1 turns authorization on; with any other value the order is confirmed
        // straight from Aberto, and an Autorizado one is refused.
        const bool comAutorizacao = prop::Definido(DPParamSistema).UtilizaAutorizaPedCompra == 1;
        return SituacaoPedido == (comAutorizacao ? eTipoSituacaoPedido::Autorizado : eTipoSituacaoPedido::Aberto);
    });
}

// The range starts at 2, so an open order (1) fails here although it passes ValidaExclusaoPedido.
bool cDPPedidoCompra::VerificaAutorizadoConfirmado() {
    return ProtegeChamada("cDPPedidoCompra - VerificaAutorizadoConfirmado", false,
                          [&] { return SituacaoEntre(SituacaoPedido, 2, 3); });
}
