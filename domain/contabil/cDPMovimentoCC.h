#pragma once
// Parte de um item de lançamento que cabe a um centro de custo.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPMovimentoCC : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t CentroCusto = 0;
    std::string DescricaoCentroCusto;
    double ValorMovimento = 0;
};
