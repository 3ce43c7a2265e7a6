#pragma once
// Request and result of the incoming-invoice report.

#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <memory>

class dtoRelatorioEntrada : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> FiltrosDev;  // cDPFiltroRelatorio search lines applied to the purchase returns
    std::string Agrupador;  // "Fornecedor" by supplier, any other value by billing form
    std::string NomeRelatorio;  // the report's title
    prop::CriadoNaLeitura<rt::Collection> FiltrosTela;  // cDPFiltroRelatorio header lines printed under the title
    std::string TipoRelatorio;  // the presentation chosen on the screen
    rt::Date DataInicial;
    rt::Date DataFinal;
    prop::CriadoNaLeitura<rt::Collection> NotasFiscais;  // dtoRelNotaFiscalEntrada, the result
    // The same result streamed from the mapper's cursor, when the screen
    // asked for it so: the layout takes it off the request and prints it
    // instead of NotasFiscais.
    std::shared_ptr<LinhasRelatorio> Linhas;
    prop::CriadoNaLeitura<rt::Collection> Filtros;  // cDPFiltroRelatorio search lines applied to the incoming invoices
};
