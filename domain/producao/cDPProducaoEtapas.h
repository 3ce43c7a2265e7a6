#pragma once
// One stage of a production order or composition.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPProducaoEtapas : public rt::Object {
public:
    std::string NomeEtapa;
    std::string Observacao;
    double PorcentagemPerdaMax = 0;  // the largest loss allowed, in percent
    prop::CriadoNaLeitura<rt::Collection> ItensProducao;  // cDPProducaoItens
    prop::CriadoNaLeitura<rt::Collection> CustosProducao;  // cDPProducaoCustos
};
