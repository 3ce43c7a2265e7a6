/*
 * Turns an order state into its caption and works out an order's total from its movement. Purchase
 * and sales orders both delegate here, so a change reaches both.
 */
#include <domain/pedidos/RegrasPedido.h>

#include <core/ProtegeChamada.h>

#include <domain/movimentacao/ParametrosTotalNota.h>
#include <domain/movimentacao/cDPMovimentacao.h>

std::string DescricaoSituacaoPedido(eTipoSituacaoPedido situacao, bool comFechadoAut) {
    switch (situacao) {
    case eTipoSituacaoPedido::Aberto: return "Aberto";
    case eTipoSituacaoPedido::Autorizado: return "Autorizado";
    case eTipoSituacaoPedido::Confirmado: return "Confirmado";
    case eTipoSituacaoPedido::Fechado: return "Fechado";
    case eTipoSituacaoPedido::Cancelado: return "Cancelado";
    case eTipoSituacaoPedido::FechadoAut: return comFechadoAut ? "Fechado Aut." : "";
    }
    // Reached by a value that no case names, such as the zero of an order not yet given a state.
    return {};
}

rt::Currency SomaTotalPedido(cDPMovimentacao& movimentacao) {
    rt::Currency total;
    ProtegeChamada("cDPItemMovimentoEntrada - SomaValorTotalPedido", [&] {
        // The sum is built in place so that a failure midway keeps what was reached; rounding
        // comes last and so applies once, to the whole.
        total = movimentacao.ObtemTotalProdutos();
        AplicaParametrosTotalNota(movimentacao, total, 1);
        total = total.Round(2);
    });
    return total;
}
