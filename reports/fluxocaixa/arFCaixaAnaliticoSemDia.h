#pragma once
// The cash flow by period ("Fluxo de Caixa Por Período"): the bearers, then
// one line per week or per day from the bearers' total as printed.

#include <reports/fluxocaixa/cLayoutFCaixa.h>

class arFCaixaAnaliticoSemDia : public cLayoutFCaixa {
public:
    arFCaixaAnaliticoSemDia();

private:
    void DataInitialize() override;
    void GerarSubSemanalDiario();
};
