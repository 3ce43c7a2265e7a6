/*
 * Gathers a producer's purchases with their totals, which are plain fields: adding to Itens does
 * not change them, so both must be filled together.
 */
#pragma once
// The purchases of one rural producer.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAgrupadorEntradasFunRural : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string CPF;
    std::string Nome;
    double TotalValorNotas = 0;
    double TotalValorProdutos = 0;
    double TotalValorFundos = 0;  // contribution withheld
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPEntradaFunRural
};
