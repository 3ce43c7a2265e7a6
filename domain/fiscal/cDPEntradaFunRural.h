#pragma once
// One purchase from a rural producer.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPEntradaFunRural : public rt::Object {
public:
    std::string dtEmissao;
    std::string DtEntrada;
    int32_t Numero = 0;
    double ValorNota = 0;
    double ValorProdutos = 0;
    double Aliquota = 0;  // contribution rate
    double ValorFundo = 0;  // contribution withheld
};
