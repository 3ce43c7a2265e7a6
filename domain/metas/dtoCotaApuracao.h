#pragma once
// One quota with its measured results.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoCotaApuracao : public rt::Object {
public:
    rt::Currency ValorVendaAcumuladoAnterior;  // accumulated sales of the previous cycle
    rt::Currency PercentualMetaGeral;
    rt::Currency ApuradoPeriodo;
    prop::CriadoNaLeitura<rt::Collection> ColecaoItens;  // the quota's lines
    rt::Currency ValorVendaPeriodoAnterior;
    rt::Currency ValorVendaPeriodo;  // sales in the cycle
    // The quota's own fields, as in cDPMetaVendasCota.
    std::string GrupoCota;
    int32_t Unidade = 0;
    rt::Currency ValorApurado;
    int16_t Status = 0;
    int32_t IdentificadorCota = 0;
    ::ETipoCota ETipoCota{};
    rt::Date DataInicio;
    rt::Date DataEncerramento;
    rt::Currency PercentualMeta;
    rt::Currency ValorCota;
    rt::Currency QuantidadeCota;
    std::string NomeCota;
    std::string IDCadastro;
    rt::Currency QuantidadeApurada;
    rt::Currency FatorConversao;
    std::string NomeUnidade;
    std::string NomeGrupoCota;

    rt::Currency ValorVendaGeral;  // sales of the whole goal
    rt::Currency ValorVendaAcumulado;  // up to the cycle
    rt::Currency ValorMetaFutura;  // what remains to reach
    rt::Currency ValorVendaGeralAnterior;
    rt::Currency ApuradoAcumulado;
    rt::Currency ApuradoGeral;
    rt::Currency PercentualMetaPeiodo;  // reached in the cycle
    rt::Currency PercentualMetaAcumulado;  // reached up to the cycle
};
