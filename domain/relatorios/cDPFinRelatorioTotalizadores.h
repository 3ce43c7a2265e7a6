#pragma once
// Totals of a financial report.

#include <cstdint>

#include <rt/Object.h>

class cDPFinRelatorioTotalizadores : public rt::Object {
public:
    double TotalTitulo = 0;  // face value of the titles
    double TotalJuros = 0;  // interest and fines
    double TotalDesconto = 0;
    double TotalBruto = 0;
    int32_t Quantidade = 0;  // number of titles
};
