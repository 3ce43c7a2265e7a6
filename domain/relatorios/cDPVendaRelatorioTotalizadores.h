#pragma once
// Totals of a sales listing section (sales, services, returns, all).

#include <rt/Object.h>

class cDPVendaRelatorioTotalizadores : public rt::Object {
public:
    double TotalBruto = 0;
    double TotalDescontos = 0;
    double TotalLiquido = 0;
    double TotalCusto = 0;
    double TotalImpostos = 0;
    double TotalLucro = 0;
};
