/*
 * Defines the virtual calls that save, load and list presentation groups, their items and their
 * units. Saves answer with a cDPRetorno, single lookups with the group object, and listings with
 * an untyped rt::Collection. The default answer in each case is a null pointer, not an empty
 * object, so callers test the result before reading a status from it or iterating.
 */
#pragma once
// Contract of cMapGrupoApresentacao (Jarnel), made by
// cCrdCadastros.CrieMapGrupoApresentacao. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPGrupoApresentacao;
class cDPGrupoApresentacaoItem;
class cDPRetorno;

// Virtual inheritance lets a class that implements several such contracts share one rt::Object
// base. It also rules out static_cast from rt::Object down to this type; dynamic_cast is needed.
class cIMapGrupoApresentacao : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoApresentacao(
        std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) {
        return nullptr;
    }
    // This takes a single item, whereas the other three saves take the whole group, so a caller
    // with several items calls it once per item.
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidades(
        std::shared_ptr<cDPGrupoApresentacaoItem>& DPGAItem) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPGrupoApresentacao> ObterGrupoApresentacao(int32_t& lngIdentificador,
                                                                         std::string& strCodigoProduto) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoItens(
        std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidadesReferencia(
        std::shared_ptr<cDPGrupoApresentacao>& DPGPApresentacao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterProdutosGrupoApresentacao(int32_t& lngGrupoApresentacao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ConsultarGruposApresentacao(std::string& strCampo, std::string& strCriterio,
                                                                        std::string& strCondicao) {
        return nullptr;
    }
};
