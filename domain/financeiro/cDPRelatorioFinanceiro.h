#pragma once
// The result of a financial report.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

class cDPRelatorioFinanceiro : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> Financeiro;  // cDPFinanceiroRelatorio rows
    prop::CriadoNaLeitura<cDPFinRelatorioTotalizadores> TotalizadorReceberAnalitico;
    prop::CriadoNaLeitura<cDPFinRelatorioTotalizadores> TotalizadorGeral;
};
