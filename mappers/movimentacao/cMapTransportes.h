#pragma once
// The transport row of a movement item (tb_transporte): freight,
// insurance, the freight bill and its ICMS, the carrier and the freight
// kind. Created by the item mapper; its manager is its own, over the one
// shared connection, so its writes join the order's transaction.

#include <mappers/frame/cMapeador.h>

#include <memory>

class cDPTransportes;

class cMapTransportes : public cMapeador {
public:
    cMapTransportes();

    // A change of a transport that has a key updates it in place (True only
    // when the row changed); anything else gets a new store-prefixed key and
    // is inserted, even when the object already carried a key.
    bool PersisteDadosTransportes(const std::shared_ptr<cDPTransportes>& cDPTransportes, bool bolAlterar);
    bool ExcluirDadosTransporte(const std::shared_ptr<cDPTransportes>& cDPTransportes);
    // The stored transport of the object's Identificador and company, with
    // its carrier when it names one. Always False (callers ignore it).
    bool ObterDadosTransporte(const std::shared_ptr<cDPTransportes>& cDPTransportes);
};
