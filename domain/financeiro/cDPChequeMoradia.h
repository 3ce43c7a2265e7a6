#pragma once
// A housing-programme cheque.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPChequeMoradia : public rt::Object {
public:
    int32_t CodigoChequeMoradia = 0;
    std::string NumeroCheque;
    std::string CodigoBeneficiario;
    rt::Currency Valor;
};
