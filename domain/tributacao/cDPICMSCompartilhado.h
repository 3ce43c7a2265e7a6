#pragma once
// The ICMS of a line shared between the state of origin and the state of
// destination. The tax calculation writes only BCIcms.

#include <string>

#include <rt/Object.h>

class cDPICMSCompartilhado : public rt::Object {
public:
    std::string UFOrigem;
    std::string UFDestino;
    double AliquotaOrigem = 0;
    double AliquotaDestino = 0;
    double ValorCompartilhado = 0;
    double TotalOrigem = 0;
    double TotalDestino = 0;
    double ProporcaoOrigem = 0;
    double ProporcaoDestino = 0;
    bool CalcularICMS = false;
    double BCIcms = 0;
};
