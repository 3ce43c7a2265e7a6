#pragma once
// One row of an average-term instalment plan.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPParcelamentoPrazoMedio : public rt::Object {
public:
    int32_t Identificador = 0;
    int32_t Ordem = 0;
    int32_t Prazo = 0;
    std::string Vencimento;
    rt::Currency Valor;
    rt::Currency ValorParcela;
    std::string Status;
};
