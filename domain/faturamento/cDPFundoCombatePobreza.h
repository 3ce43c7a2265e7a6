#pragma once
// Valores do fundo de combate à pobreza de um documento.

#include <rt/Object.h>

class cDPFundoCombatePobreza : public rt::Object {
public:
    double AliquotaFCP = 0;
    double TotalFCP = 0;
};
