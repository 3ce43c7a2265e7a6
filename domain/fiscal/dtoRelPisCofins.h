#pragma once
// Request and answer of the PIS/COFINS report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cCondicao;

class dtoRelPisCofins : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colEntrada;  // incoming rows
    std::string Outros;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;  // the store for the header
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // filter descriptions for the header
    rt::Date DataInicial;
    std::string TipoAgrupamento;
    std::string NomeAgrupador;
    std::string Agrupador;
    std::string NomeRelatorio;
    std::shared_ptr<cCondicao> Condicao;  // built by the screen
    prop::CriadoNaLeitura<rt::Collection> colRelPisCofins;  // the report rows
    // The rows of a print as they stream from the mappers' cursors (the
    // count read up front), outgoing and incoming; a side without them
    // prints its collection. The layouts let them go once printed.
    std::shared_ptr<LinhasRelatorio> linhasSaida;
    std::shared_ptr<LinhasRelatorio> linhasEntrada;
    rt::Date DataFinal;
    bool BuscaSaida = false;  // include outgoing documents
    bool BuscaEntrada = false;  // include incoming documents
    prop::CriadoNaLeitura<rt::Collection> CSTPIS;  // PIS situation codes chosen
    prop::CriadoNaLeitura<rt::Collection> CstCofins;  // COFINS situation codes chosen
};
