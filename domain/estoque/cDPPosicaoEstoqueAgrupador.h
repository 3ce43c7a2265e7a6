#pragma once
// One group of the stock-position report; the mapper adds up the totals.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPPosicaoEstoqueAgrupador : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPPosicaoEstoqueItem
    double MovimentacaoTotal = 0;
    double EstoqueTotal = 0;
    double DiferencaTotal = 0;
};
