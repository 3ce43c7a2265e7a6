#pragma once
// A sales goal, cut into monthly cycles (also a row of the earlier goal report).

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMetaVendas : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoCotaVendedores;  // the seller quotas, cDPMetaVendasCota
    int16_t TipoMeta = 0;  // an ETipoMetaVenda value
    ::ETipoPeriodoMeta ETipoPeriodoMeta{};  // the cycle length
    std::string Codigo;  // the row's code in the earlier report
    std::string Nome;
    double VendasAtuais = 0;
    double MediaVendas = 0;  // the daily average of the sales so far
    double Projecao = 0;
    double ProjecaoFinal = 0;  // at the end of the period
    double Meta = 0;  // the goal's value
    double Conclusao = 0;  // how far the goal is reached
    rt::Date DataInicio;
    rt::Date DataEncerramento;
    int16_t Status = 0;  // an EStatusMetaVendas value
    int16_t QuantidadeCilcos = 0;  // the number of monthly cycles
    rt::Currency ValorApurado;
    int32_t IdentificadorMeta = 0;  // 0 or less while unsaved
    prop::CriadoNaLeitura<rt::Collection> ColecaoCotaPeriodos;  // the period quotas, cDPMetaVendasCota
};
