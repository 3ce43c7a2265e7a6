#pragma once
// A financial report request, and the wrapper of one title in a statement.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/financeiro/cDPFinanceiro.h>

class cDPConsultasFinanceiro;

class dtoRelFinanceiro : public rt::Object {
public:
    std::string Status;
    std::shared_ptr<cDPConsultasFinanceiro> DPFiltros;
    std::string Relatorio;  // the report's title
    rt::Date DataInicio;
    int16_t TipoRelatorio = 0;  // the report kind chosen on the screen
    prop::CriadoNaLeitura<rt::Collection> Filtros;  // filter texts for the header
    prop::CriadoNaLeitura<rt::Collection> Itens;
    rt::Date DataFinal;
    prop::CriadoNaLeitura<cDPFinanceiro> DPFinanceiro;
    std::string IdAgrupador;  // key of the group
    std::string NomeAgrupador;
};
