#pragma once
// The product listing filter's controller: the products that match the
// listing's filters.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class dtoListProduto;

class cCtrlListProduto : public rt::Object {
public:
    std::shared_ptr<rt::Collection> obtenhaColecaoProdutos(std::shared_ptr<dtoListProduto>& dtoListagemProdutos);
};
