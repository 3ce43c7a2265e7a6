#pragma once
// Pedido da tela de lotes de uma linha de movimento.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class dtoTelaLote : public rt::Object {
public:
    std::string CodigoProduto;
    rt::Currency Quantidade;
    rt::Currency FatorConversao;
    int16_t ControleNumeroSerie = 0;
};
