/*
 * Root of the report's data: one header object and the collection of stages, both created on read.
 */
#pragma once
// The product-composition report.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/producao/cDPComposicaoDados.h>

class cDPComposicaoProducao : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPComposicaoDados> DPComposicaoDados;
    prop::CriadoNaLeitura<rt::Collection> Etapas;  // cDPProducaoEtapas
};
