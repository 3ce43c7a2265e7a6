#pragma once
// A sales order: a movement with a client, a seller sharing the sale and
// the sale's participants.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>

class cDPPedidoVenda : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPParticipantesVenda> DPParticipantesVenda;
    prop::CriadoNaLeitura<cDPFuncionario> DPVendCompartilhado;
    prop::CriadoNaLeitura<cDPCliente> DPCliente;
    int32_t NumeroPedido = 0;
    prop::CriadoNaLeitura<cDPMovimentacao> Movimentacao;
    // Computed as a purchase order's total.
    rt::Currency SomaValorTotalPedido();
    eTipoSituacaoPedido SituacaoPedido{};
    // As a purchase order's, except that 6 gives empty text.
    std::string RetornaDescricaoEnumSituacaoPedido(eTipoSituacaoPedido eTipoSitPedido);
};
