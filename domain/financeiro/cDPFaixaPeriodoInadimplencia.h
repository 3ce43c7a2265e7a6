#pragma once
// A registered set of overdue-day bands for the default report.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFaixaPeriodoInadimplencia : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    prop::CriadoNaLeitura<rt::Collection> colPeriodosFaixa;  // the bands
    double Identificador = 0;
    std::string Descricao;
    int32_t QtdeInicial = 0;  // first day count
    int32_t QtdeFaixas = 0;  // number of bands
    int32_t QtdeDiasFaixa = 0;  // days per band
    int32_t Empresa = 0;
};
