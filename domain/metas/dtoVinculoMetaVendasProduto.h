#pragma once
// The link of one product to a goal.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoVinculoMetaVendasProduto : public rt::Object {
public:
    bool Vincular = false;  // true links, false unlinks
    int32_t Identificador = 0;
    std::string IdentificadorProduto;  // the product's code
    std::string OpcaoConsulta;
    std::string DescricaoProduto;
};
