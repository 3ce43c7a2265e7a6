#pragma once
// Total of one client, supplier or bearer in a settlement.

#include <cstdint>

#include <rt/Object.h>

class cDPBaixaTitulosContabilItem : public rt::Object {
public:
    int32_t Codigo = 0;
    double Valor = 0;
};
