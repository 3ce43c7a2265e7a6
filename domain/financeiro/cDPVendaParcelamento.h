#pragma once
// One instalment of a sale.

#include <string>

#include <rt/Object.h>

class cDPVendaParcelamento : public rt::Object {
public:
    std::string NumeroDocumento;
    std::string DataVencimento;
    double ValorVencimento = 0;
};
