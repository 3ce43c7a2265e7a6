#pragma once
// Balance of one product at one address.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPSaldoEnderecoEstoque : public rt::Object {
public:
    int32_t CodigoEnderecoEstoque = 0;
    std::string CodigoProduto;
    std::string DescricaoEnderecoEstoque;
    double Saldo = 0;
    double SaldoTotal = 0;
    double ValorFinanceiro = 0;
};
