#pragma once
// The request of the item-taxation screen: the tax figures of one movement
// item, shown and edited.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPItemMovimentacao;

class dtoTelaLancTributacaoProd : public rt::Object {
public:
    std::shared_ptr<rt::Collection> colGeral;  // the rows shown; none until set
    std::shared_ptr<cDPItemMovimentacao> ItemMovimento;  // none until set
    bool Alterar = false;
};
