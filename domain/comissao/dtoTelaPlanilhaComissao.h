#pragma once
// Request of the commission sheet by billing portfolio.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;

class dtoTelaPlanilhaComissao : public rt::Object {
public:
    std::shared_ptr<cCondicao> Especies;  // added after the mapper's inner query
    int16_t DocAVista = 0;  // the cash document kind
    uint8_t TipoPesquisa = 0;
    int32_t CodigoVendedor = 0;  // greater than 0 to restrict
    prop::CriadoNaLeitura<rt::Collection> colItensPlan;  // dtoItensPlanComissao, the result
    int32_t Empresa = 0;
    std::shared_ptr<cCondicao> DataIntervalo;  // the date condition
    std::string TipoSerie;
    std::shared_ptr<cCondicao> DocCarteiras;  // the document kinds of the portfolios
};
