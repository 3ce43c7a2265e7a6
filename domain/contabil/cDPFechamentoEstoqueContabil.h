#pragma once
// Accounting posting of a stock closing.

#include <memory>

#include <rt/Object.h>

class cDPContaContabil;

class cDPFechamentoEstoqueContabil : public rt::Object {
public:
    bool LancarContabil = false;
    std::shared_ptr<cDPContaContabil> ContaSaldoInicial;
    std::shared_ptr<cDPContaContabil> ContaSaldoFinal;
    double SaldoInicial = 0;
    double SaldoFinalMedio = 0;
    double SaldoFinal = 0;
};
