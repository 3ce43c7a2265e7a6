#pragma once
// The tax entry of one item of a movement: the company's tax properties for
// the dialog, and the item's checks before the dialog closes.

#include <rt/Object.h>

#include <memory>

class dtoTelaLancTributacaoProd;

class cCtrlLancTributacaoProd : public rt::Object {
public:
    // Into colGeral, each property under its concatenated key.
    bool PreencheColecaocomPropriedadesTributacao(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLanc);
    // The first failing check shows its text; CST and CFOP are asked only on
    // an incoming movement, and an ordered item already received cannot change.
    bool ValidaDadosObjeto(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLancTribProd);
};
