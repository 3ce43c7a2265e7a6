#pragma once
// One client under a brand of the clients-by-brand report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPRelatorioVendaItem : public rt::Object {
public:
    int32_t CodigoCliente = 0;
    std::string Cliente;
    double ValorDesconto = 0;
    double PercDesconto = 0;
    double ValorItem = 0;
    double ValorDevolvido = 0;
    double ValorSubTotal = 0;
    double ValorCusto = 0;
    double ValorImpostos = 0;
    double PercLucro = 0;
};
