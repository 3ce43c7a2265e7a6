#pragma once
// One quota of a sales goal.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMetaVendasCota : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoItens;  // cDPMetaVendasCotaItem
    std::string GrupoCota;  // the key of the quota's group
    int32_t Unidade = 0;
    rt::Currency ValorApurado;
    int16_t Status = 0;
    int32_t IdentificadorCota = 0;  // 0 or less while unsaved
    ::ETipoCota ETipoCota{};
    rt::Date DataInicio;
    rt::Date DataEncerramento;
    rt::Currency PercentualMeta;  // the quota's share of the goal, in percent
    rt::Currency ValorCota;
    rt::Currency QuantidadeCota;
    std::string NomeCota;
    std::string IDCadastro;  // a seller's, a product's or a presentation group's key
    rt::Currency QuantidadeApurada;
    rt::Currency FatorConversao;
    std::string NomeUnidade;
    std::string NomeGrupoCota;
};
