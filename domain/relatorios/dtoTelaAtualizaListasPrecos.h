#pragma once
// Request of a price-list update for one product.

#include <string>

#include <rt/Object.h>

class dtoTelaAtualizaListasPrecos : public rt::Object {
public:
    std::string CodigoProduto;
    double ValorCusto = 0;  // the new cost
};
