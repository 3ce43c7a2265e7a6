#pragma once
// One financing rate of a bank.

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPTaxasFinanceiras : public rt::Object {
public:
    int32_t Prazo = 0;
    int32_t Codigo = 0;
    int32_t FKBanco = 0;
    int32_t Parcelas = 0;
    rt::Currency Indice;
    rt::Currency Tac;  // credit-opening fee
    rt::Currency Taxa;
    int32_t Empresa = 0;
};
