#pragma once
// The stock corrections typed on the inventory screen (conserta_estoque):
// each brings its inventory item to the new quantity and writes its audit
// row. Created by the inventory mapper inside its save's transaction.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapConsertaEstoque.h>

class cMapConsertaEstoque : public cMapeador, public cIMapConsertaEstoque {
public:
    cMapConsertaEstoque();

    // A Boolean: every correction saved, in collection order; each one saved
    // leaves the collection, so after a failure it holds exactly those not
    // saved. A second correction of a product on the same inventory and
    // date replaces the first, keeping its quantity before and summing the
    // differences.
    rt::Variant PersisteDadosnaTabela(std::shared_ptr<rt::Collection>& colDPConsertaEst,
                                      RefOpcional<bool> bolAlteracaoInventario = {}) override;
};
