#pragma once
// A movement item's dispatch quantities.

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPItensDespacho : public rt::Object {
public:
    rt::Currency QtdeCortada;
    rt::Currency QtdePedidoVenda;
};
