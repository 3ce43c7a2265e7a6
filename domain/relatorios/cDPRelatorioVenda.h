/*
 * Keeps a brand's figures beside its client rows; they are stored as assigned, not summed from
 * Vendas.
 */
#pragma once
// One brand of the clients-by-brand report.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRelatorioVenda : public rt::Object {
public:
    // Starts null, so a collection must be assigned before rows are added.
    std::shared_ptr<rt::Collection> Vendas;  // cDPRelatorioVendaItem
    double ValorDesconto = 0;
    double PercDesconto = 0;
    double ValorItem = 0;
    double ValorDevolvido = 0;
    double ValorSubTotal = 0;
    double ValorCusto = 0;
    double ValorImpostos = 0;
    double PercLucro = 0;
};
