#pragma once
// Request of the stock-count report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/estoque/cDPBalanco.h>

class cDPParametrosSistema;

class dtoRelBalanco : public rt::Object {
public:
    std::shared_ptr<cDPParametrosSistema> DPParamSistema;
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // the header lines
    prop::CriadoNaLeitura<cDPBalanco> DPBalanco;  // the count to print, with its condition and its Alteracao choice
    std::string TipoAgrupamento;
    std::string NomeAgrupador;
    std::string Agrupador;
};
