#pragma once
// One level of the sales analysis (the whole result is the first level).

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAnaliseVendasNivel : public rt::Object {
public:
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPAnaliseVendasNivelItem
    double QtdVendaTotal = 0;
    double QtdDevTotal = 0;
    double VlrBrutoTotal = 0;
    double VlrDescTotal = 0;
    double PercDescTotal = 0;
    double VlrLiquidoTotal = 0;
    double CustoTotal = 0;
    double VlrLucroTotal = 0;
    double PercLucroTotal = 0;
};
