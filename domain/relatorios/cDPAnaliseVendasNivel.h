#pragma once
// One level of the sales analysis (the whole result is the first level).
// A one-level analysis may come with its items streaming (Linhas, Itens then
// empty): its totals grow as each item is handed and are whole once the
// last was, which is when its footer prints.

#include <memory>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAnaliseVendasNivel : public rt::Object {
public:
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPAnaliseVendasNivelItem
    std::shared_ptr<LinhasRelatorio> Linhas;  // the items as they stream, when they do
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
