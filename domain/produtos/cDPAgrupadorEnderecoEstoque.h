/*
 * Gathers the rows of one group next to its two totals. Adding a row to Itens does not change
 * them; whoever fills the group sets both.
 */
#pragma once
// One group of the address-movement report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAgrupadorEnderecoEstoque : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
    double TotalEntradas = 0;
    double TotalSaidas = 0;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPResultadoMovEndEstoque
};
