#pragma once
// The order data of one purchase-order line, kept in the movement item's
// DPItemPedidoCompra.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPItemMovimentacao;

class cDPItemPedidoCompra : public rt::Object {
public:
    int32_t NumeroItemPed = 0;
    rt::Currency QuantidadeRecebida;
    // In the summary by product: what is still to come, each item's pending
    // quantity at its own unit value (a product bought at several prices is
    // not valued at its mean price).
    rt::Currency ValorPendente;
    // The movement item that holds this record, linked weakly by its
    // DPItemPedidoCompra; no object until linked or set.
    prop::RefPai<cDPItemMovimentacao> DPItemMovimentacao;
    prop::CriadoNaLeitura<rt::Collection> colItemporEmpresa;  // cDPItemPedidoPorEmpresa
    eTipoSituacaoPedido SituacaoItem{};
    int32_t Identificador = 0;  // pk_itempedidocompra
    std::string CodigoAssociado;

    // True while the line is open, authorized or confirmed.
    bool ValidaExclusaoItem();
};
