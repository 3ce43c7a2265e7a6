/*
 * Pairs the cash-flow rows with totals that nothing here computes: code that fills Registros, null
 * until assigned, must set them itself.
 */
#pragma once
// The result of the cash flow.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRelatorioFCaixaResultado : public rt::Object {
public:
    std::shared_ptr<rt::Collection> Registros;  // cDPRelatorioFCaixaRegistro
    double TotalReceber = 0;
    double TotalPagar = 0;
    double SubTotal = 0;
    double TotalLancados = 0;
    double TotalRecebidos = 0;
    double TotalPagos = 0;
    double TotalAtrasados = 0;
    double TotalSaldoFinal = 0;
};
