#pragma once
// The items of the monthly inventories (tb_item_inventario): written all at
// once for an inventory, deleted, read for the inventory screen's list, and
// one product's opening balance. Created by the inventory mapper inside its
// transactions, and by cCrdMovimento.CrieMapItemInventario for the screen.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapItemInventario.h>

#include <rt/Variant.h>

class cMapItemInventario : public cMapeador, public cIMapItemInventario {
public:
    cMapItemInventario();

    // The product's balance on the day before its inventory's date: the
    // latest closed inventory before that month plus the movements since
    // (open quotes and service orders only when dated before it).
    bool BuscaSaldoInicialdoItem(std::shared_ptr<cDPItemInventario>& DPItemInventario) override;
    // The inventory's items with their product and group, under the
    // caller's condition over the list's aliases (PD, GP, FO, CF). A
    // product without a group, or whose group is not registered, comes with
    // an empty group name; a group field with nothing typed selects it too.
    bool ObtemDadosItemInventario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons,
                                  std::shared_ptr<cDPInventario>& DPInventario) override;

    // A Boolean: every item inserted (bolAlterar False) or updated (True);
    // an update that changes no row stops the walk.
    rt::Variant PersisteDadosnaTabela(const std::shared_ptr<cDPInventario>& DPInventario, bool bolAlterar);
    bool ExcluiItemInventario(const std::shared_ptr<cDPInventario>& DPInventario);
    rt::Variant AlteraApenasQuantidade(const std::shared_ptr<cDPInventario>& DPInventario);

private:
    bool Grava(const cDPInventario& inventario, bool bolAlterar, bool soQuantidade);
};
