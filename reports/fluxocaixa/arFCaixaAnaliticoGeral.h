#pragma once
// The general cash flow ("Fluxo de Caixa Analítico Geral"): the receivables
// portfolio (retroactive when asked) with its totals, the variation and the
// balance reduced by it, the payables portfolio, the bearers and the
// monthly forecast whose running balance starts at the bearers' total.

#include <reports/fluxocaixa/cLayoutFCaixa.h>

class arFCaixaAnaliticoGeral : public cLayoutFCaixa {
public:
    arFCaixaAnaliticoGeral();

private:
    void DataInitialize() override;
    void GerarSubCarteiraReceber();
    void GerarSubCarteiraPagar();
    void GerarSubPrevisao();
    double totalPortadores_ = 0;
};
