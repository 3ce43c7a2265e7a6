#pragma once
// The fixed-asset controller of the asset screen: the asset by key and the
// lookup by field, criterion and text, the checks, the insert or update and
// the delete, each handing its outcome back (cDPRetorno) for the screen to
// show; and the exact-code lookups of the screen's code boxes (product,
// ledger account, main asset) through the generic lookup. The asset mapper
// is kept for the controller's life.
//
//     cCtrlBemImobilizado ctrl;
//     auto produto = ctrl.BuscarProduto("000123");   // empty Codigo: none
//     auto r = ctrl.InserirAlterar(bem);              // Codigo 0 or less inserts

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPBemImobilizado;
class cDPRetorno;
class cDPRetornoConsulta;
class cIMapBemImobilizado;

class cCtrlBemImobilizado : public rt::Object {
public:
    cCtrlBemImobilizado();
    ~cCtrlBemImobilizado() override;

    std::shared_ptr<cDPBemImobilizado> ObterRegistro(int32_t lngCodigo);
    std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                   std::string& strFiltro);
    // The first failing check: product, description, ledger account, the
    // main asset of a component (TipoMercadoria 2), instalments above 0.
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPBemImobilizado>& DPBem);
    // Checks, then Codigo 0 or less inserts and any other code updates.
    std::shared_ptr<cDPRetorno> InserirAlterar(const std::shared_ptr<cDPBemImobilizado>& DPBem);
    std::shared_ptr<cDPRetorno> Excluir(int32_t lngCodigo);

    // The first registration whose code equals strCodigo, as code and
    // description (the account's reduced code); an empty one when none.
    std::shared_ptr<cDPRetornoConsulta> BuscarProduto(const std::string& strCodigo);
    std::shared_ptr<cDPRetornoConsulta> BuscarContaContabil(const std::string& strCodigo);
    std::shared_ptr<cDPRetornoConsulta> BuscarBemPrincipal(const std::string& strCodigo);

private:
    std::shared_ptr<cIMapBemImobilizado> mapa_;
};
