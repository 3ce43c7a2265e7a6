#pragma once
// The items of a movement (tb_item_movimentacao), each written with its
// transport, tax and order-item rows through their mappers. Created by the
// movement-header mapper, which hands it the order mapper's manager during a
// save (gPersistencia), and by cCrdMovimento.CrieMapItemMovimentacao for the
// order-maintenance screen.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapItemMovimentacao.h>

#include <memory>

class cMapItemMovimentacao : public cMapeador, public cIMapItemMovimentacao {
public:
    cMapItemMovimentacao();

    // Every item in collection order: its transport (updated in place on a
    // change when it has a key), a new store-prefixed key, the item row, its
    // taxes and, for a movement of the purchase-order screen, its order
    // item. A change first deletes the transports of the stored items that
    // the movement no longer holds, then the movement's taxes, order items
    // and items. The first failure ends it with False.
    bool PersisteDadosItemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao, bool bolAlterar);
    // The item taxes, the order items, then the items; the transport rows
    // stay (a change removes those of the items taken out and updates the
    // others, the order's delete removes them first).
    bool ExcluirItemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // The stored items in ordem order, each with its product (its data and
    // unit), transport, order item and taxes, added to the movement. An item
    // without tax rows is added without tax values. True when at least one
    // item was added; the first item that cannot be built ends the read with
    // False (the ones before it stay).
    bool ObtemItensMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) override;

private:
    // The transport rows of this store that a stored item of the movement
    // names and no item of the movement keeps.
    bool ExcluiTransportesRetirados(const cDPMovimentacao& mov);
};
