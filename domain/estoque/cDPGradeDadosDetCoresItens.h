#pragma once
// One cell of a colour-and-size detail.

#include <string>

#include <rt/Object.h>

class cDPGradeDadosDetCoresItens : public rt::Object {
public:
    std::string Cor;
    std::string Tamanho;
    double Quantidade = 0;
    double ValorTotal = 0;
};
