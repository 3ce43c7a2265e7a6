#pragma once
// One order that needs a raw material of the input forecast.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPPrevisaoInsumosSubItens : public rt::Object {
public:
    std::string CodigoProdutoFinal;  // the finished product
    std::string DescricaoProdutoFinal;
    rt::Date DataEmissao;
    rt::Date DataEntrega;
    int32_t NumeroPedido = 0;
    rt::Currency Quantidade;  // of the raw material that the order needs
};
