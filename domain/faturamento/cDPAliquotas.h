#pragma once
// State-tax rate registration.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPAliquotas : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Nome;
    rt::Currency AliquotaImposto;
    int32_t Empresa = 0;
    int32_t ChaveColecao = 0;
};
