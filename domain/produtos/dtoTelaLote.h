#pragma once
// Request of the batch-entry screen for one movement line.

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
