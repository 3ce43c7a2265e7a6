#pragma once
// The tax figures of a movement item (tb_tributo_itemmovimentacao) and the
// catalog of tax kinds (tb_tributo). Created by the item mapper; its
// manager is its own, over the one shared connection.

#include <mappers/frame/cMapeador.h>

#include <rt/Collection.h>

#include <memory>

class cDPItemMovimentacao;
class cDPMovimentacao;

class cMapTributoItem : public cMapeador {
public:
    cMapTributoItem();

    // Every figure of the item's Tributo collection inserted; a figure
    // without its kind's key takes it from the catalog by tax kind and value
    // kind (a kind the catalog lacks fails the save). bolAlterar is unused:
    // on a change the caller has already deleted the old rows.
    bool PersisteDadosTributoMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& cdpItemMovimento,
                                          bool bolAlterar);
    bool ExcluirTributoMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // The catalog as cDPTributo under tax kind and value kind: Codigo > 0
    // that kind, else every kind or the caller's condition. True when one
    // was found.
    bool ObtemDadosTributo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta);
    // The stored tax figures of the item added to it; True when it has any.
    bool ObtemTributopelaMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& cdpItemMovimento);

private:
    bool ObtemCatalogo(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao);

    // The catalog read once per mapper: a save of many items asks once.
    std::shared_ptr<rt::Collection> catalogo_;
};
