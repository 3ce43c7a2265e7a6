#pragma once
// The controller of the purchase-suggestion screen: checks the sales period
// and has the product mapper compute the turnover and the suggestion. The
// mapper is made once, with the controller, and kept: its counters are the
// progress that the screen's 30 ms timer reads while the calculation runs
// (the mapper lets the timer in through rt::DoEvents between rows).
//
//     cCtrlCalculaSugestaoCompras ctrl;
//     tmr.Tick = [&] { ctrl.RetornaDadosProgressBar(total, feitos, texto); ... };
//     ctrl.IniciaCalculoGiro(pedido);

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPMetaDados;
class cIMapProduto;
class dtoTelaCalcSugestaoCompras;

class cCtrlCalculaSugestaoCompras : public rt::Object {
public:
    cCtrlCalculaSugestaoCompras();
    ~cCtrlCalculaSugestaoCompras() override;

    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    bool IniciaCalculoGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dtoTela);
    // No error trap: called from the timer at any moment of the calculation.
    void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarra);

private:
    // The periods are "mm/yyyy" (empty "__/____"), read strictly: a month
    // outside 01..12 or a text of another shape is an error of the
    // calculation, not a period.
    bool ValidaDados(const dtoTelaCalcSugestaoCompras& dtoTela);
    std::shared_ptr<cIMapProduto> mapa_;
};
