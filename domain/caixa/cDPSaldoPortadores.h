#pragma once
// The balances of the bearers.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPSaldoPortadores : public rt::Object {
public:
    std::shared_ptr<rt::Collection> Portadores;  // cDPPortador
    double SaldoTotal = 0;
};
