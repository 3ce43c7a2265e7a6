#pragma once
// The product listing filter's controller: the products that match the
// listing's filters, made into a collection or streamed as they print.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class LinhasRelatorio;
class dtoListProduto;

class cCtrlListProduto : public rt::Object {
public:
    std::shared_ptr<rt::Collection> obtenhaColecaoProdutos(std::shared_ptr<dtoListProduto>& dtoListagemProdutos);
    // The same products as the listing prints them, from the mapper's
    // cursor (counted, and the store's counts set, before the first);
    // nothing when they could not be read (reported).
    std::shared_ptr<LinhasRelatorio> obtenhaLinhasProdutos(std::shared_ptr<dtoListProduto>& dtoListagemProdutos);
};
