#pragma once
// Transfer of a product between two stock addresses.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPTransferenciaEndEstoque : public rt::Object {
public:
    std::string CodigoProduto;
    int32_t CodigoOrigem = 0;
    int32_t CodigoDestino = 0;
    double QtdAlteradaOrigem = 0;
    double QtdAlteradaDestino = 0;
};
