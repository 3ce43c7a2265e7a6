#pragma once
// One service or product line of a service order.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPProdutoServicoOS : public rt::Object {
public:
    std::string NumeroSerieItem;
    int32_t Identificador = 0;
    std::string DescricaoItem;
    std::string UnidadeItem;
    rt::Currency QuantidadeItem;
    rt::Currency ValorUnitario;
    rt::Currency ValorDesconto;
    rt::Currency ValorTotal;
};
