#pragma once
// Request of the purchase-order reports.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;

class dtoTelaRelPedidosCompra : public rt::Object {
public:
    int32_t NumeroPedido = 0;
    uint8_t TipoRelatorio = 0;
    std::shared_ptr<cCondicao> Condicao;
    std::string DataInicial;
    std::string DataFinal;
    uint8_t TipoData = 0;  // which date the period applies to
    uint8_t StatusPedido = 0;
    prop::CriadoNaLeitura<rt::Collection> colGeral;  // the rows
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // the report's filter objects
    int32_t Empresa = 0;
    int32_t Fornecedor = 0;
};
