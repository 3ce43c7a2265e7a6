#pragma once
// Share of a journal item that falls to one cost centre.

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
