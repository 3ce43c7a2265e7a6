/*
 * Operations on a product's units of measure, from lookup and bar-code checks to insert, update
 * and delete, declared as virtual calls with do-nothing defaults. The bodies here ignore their
 * arguments and leave them untouched, so the bool calls answer false and the two unit getters
 * answer null. A collection passed in for the result therefore comes back exactly as the caller
 * left it.
 */
#pragma once
// Contract of cMapUnidadeSecundaria (Jarnel), made by
// cCrdCadastros.CrieMapUnidadeSecundaria. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cDPProduto;
class cDPUnidadeMedida;
class cDPUnidadeSecundaria;

class cIMapUnidadeSecundaria : public virtual rt::Object {
public:
    // The last two arguments may be left out, but giving curPrecoUnidadePrincipal means giving
    // strSigla too. Defaults follow the static type, so calls made through this contract use
    // these, not those of an override.
    virtual bool ObtemUnidadeSecundaria(std::shared_ptr<rt::Collection>& colColecao,
                                        const std::shared_ptr<cDPProduto>& DPProduto,
                                        RefOpcional<std::string> strSigla = {},
                                        RefOpcional<rt::Currency> curPrecoUnidadePrincipal = {}) {
        return false;
    }
    // The pointers are taken by non-const reference: the caller needs variables of exactly these
    // types, and an override may reseat them.
    virtual bool Inserir(std::shared_ptr<cDPProduto>& DPProduto,
                         std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
        return false;
    }
    virtual bool Atualizar(std::shared_ptr<cDPProduto>& DPProduto,
                           std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
        return false;
    }
    virtual bool ObtenhaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& DPUnidade) { return false; }
    virtual bool ExcluirRegistro(std::shared_ptr<cDPProduto>& DPProduto,
                                 std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
        return false;
    }
    virtual bool obtenhaUSpeloCodBarras(std::shared_ptr<rt::Collection>& colColecao,
                                        const std::shared_ptr<cDPProduto>& DPProduto, std::string& strCodigoBarras) {
        return false;
    }
    virtual bool obtemCodigoBarras(std::shared_ptr<cDPProduto>& DPProduto,
                                   std::shared_ptr<rt::Collection>& colCodBarras) {
        return false;
    }
    virtual bool verificaUnicidadeCodBarrasAutomatico(std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria,
                                                      std::shared_ptr<cDPProduto>& DPProduto, bool& bolAlterar) {
        return false;
    }
    // Null is a possible answer, so test it before use.
    virtual std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeSecundariaEspecifica(
        int32_t& lngCodigoUnidadeSecundaria) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeTributavel(std::string& strCodigoProduto) {
        return nullptr;
    }
};
