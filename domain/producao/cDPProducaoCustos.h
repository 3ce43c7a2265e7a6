#pragma once
// One cost line of a production stage.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProducaoCustos : public rt::Object {
public:
    int32_t CodigoCusto = 0;
    std::string DescricaoCusto;
    std::string UnidadeCusto;
    double QuantidadeCusto = 0;
    double QuantidadeComposicao = 0;
    double Custo = 0;  // unit cost
    double CustoTotal = 0;
};
