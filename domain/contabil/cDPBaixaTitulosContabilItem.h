#pragma once
// Total de um cliente, fornecedor ou portador numa baixa.

#include <cstdint>

#include <rt/Object.h>

class cDPBaixaTitulosContabilItem : public rt::Object {
public:
    int32_t Codigo = 0;
    double Valor = 0;
};
