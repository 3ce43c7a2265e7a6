#pragma once
// Request of the outgoing-documents listing. The screen builds the
// condition of each document kind; the mapper adds it to its query.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;
class cDPEmpresas;
class dtoRelPisCofins;

class dtoTelaListMovSaidas : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // the report's filter objects
    std::shared_ptr<cDPEmpresas> Empresa;
    std::shared_ptr<cCondicao> SqlNotasAjustes;
    std::shared_ptr<cCondicao> SqlDevolvidas;
    std::shared_ptr<cCondicao> SqlCanceladas;
    std::shared_ptr<cCondicao> SqlSaidas;
    // 1 = list that kind.
    uint8_t Saidas = 0;
    uint8_t Canceladas = 0;
    uint8_t Devolvidas = 0;
    bool NotasAjuste = false;
    std::string Serie;
    uint8_t TipoPessoa = 0;
    rt::Date DataInicial;
    rt::Date DataFinal;
    uint8_t TipoRelatorio = 0;
    uint8_t TipoDocumento = 0;
    uint8_t DentroForaUf = 0;  // inside or outside the store's state
    double Porcentagem = 0;
    std::string DescricaoDocumento;
    uint8_t Denegadas = 0;  // 1 = list denied documents
    std::shared_ptr<cCondicao> SqlDenegadas;
    // The PIS/COFINS rows of the listing's period, when the listing is asked
    // with them; none otherwise.
    std::shared_ptr<dtoRelPisCofins> RelPisCofins;
};
