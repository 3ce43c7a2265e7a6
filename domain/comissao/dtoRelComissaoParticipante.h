#pragma once
// Request and result of the commission-by-participant report.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/relatorios/LinhasRelatorio.h>

class dtoRelComissaoParticipante : public rt::Object {
public:
    std::string TipoVenda;  // the sale kind chosen on the screen
    prop::CriadoNaLeitura<rt::Collection> VendasNaoComissionadas;  // dtoRelVendaNaoComissionada
    rt::Date DataInicio;
    int16_t TipoRelatorio = 0;  // 0 for the plain report
    prop::CriadoNaLeitura<rt::Collection> Filtros;  // cDPFiltroRelatorio search lines
    prop::CriadoNaLeitura<rt::Collection> Itens;  // dtoRelComissaoParticipanteItem
    // The same lines of a print as they stream from the mapper's cursor (the
    // count read up front); without it the report prints Itens. The layout
    // lets it go once printed.
    std::shared_ptr<LinhasRelatorio> linhas;
    // The sales without commission the same way (without it the report
    // prints VendasNaoComissionadas); their sub-report lets it go.
    std::shared_ptr<LinhasRelatorio> linhasNaoComissionadas;
    rt::Date DataFinal;
};
