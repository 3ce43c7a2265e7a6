#pragma once
// One production order of the production-order report.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/documentos/cDPPedidoDados.h>

class cDPPedidoProducao : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPPedidoDados> DPPedidoDados;  // the order's header
    prop::CriadoNaLeitura<rt::Collection> Etapas;  // cDPProducaoEtapas
    std::shared_ptr<rt::Collection> LotePrincipal;  // cDPLote of the main product
};
