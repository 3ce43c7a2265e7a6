#pragma once
// Request of the order maintenance screen.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;

class dtoTelaManutencaoPedidosCompras : public rt::Object {
public:
    int32_t Empresa = 0;
    prop::CriadoNaLeitura<rt::Collection> colGeral;  // the orders found
    std::shared_ptr<cCondicao> Condicao;  // the search
    std::string Campo;  // caption of the search field
    uint8_t IndexCampo = 0;
    uint8_t Criterio = 0;  // the comparison chosen, numbered as in dtoTelasConsulta
    std::string DataInicial;
    std::string DataFinal;
    uint8_t TipoData = 0;
    uint8_t StatusPedido = 0;
};
