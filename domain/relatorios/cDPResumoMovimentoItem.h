/*
 * Carries one line's product, quantity, taxes and amounts as plain values; ValorTotal is stored,
 * not worked out again when another field changes.
 */
#pragma once
// One item line of a document summary.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPResumoMovimentoItem : public rt::Object {
public:
    std::string CodigoProduto;
    std::string DescricaoProduto;
    std::string UN;
    int32_t CFOP = 0;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double ValorDesconto = 0;
    double ValorICMS = 0;
    double ValorICMSST = 0;
    double ValorIPI = 0;
    double ValorTotal = 0;
};
