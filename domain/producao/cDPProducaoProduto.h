#pragma once
// The product part of a production header.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPProducaoProduto : public rt::Object {
public:
    std::string NomeProduto;
    int32_t CodigoProduto = 0;
    double QtdeProducao = 0;  // the quantity to make
    double QtdeMinProducao = 0;  // the minimum batch
    double QtdeTotal = 0;
    double PercMaxPerda = 0;  // the largest loss allowed, in percent
    double QtdeEstoque = 0;
    rt::Date DataEntrega;
    std::string UnidadeProduto;
};
