#pragma once
// Contract of cMapGrupoPersonalizado (Jarnel), made by
// cCrdCadastros.CrieMapGrupoPersonalizado. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPGrupoPersonalizado;
class cDPRetorno;
class cDPTipoGrupoPersonalizado;

class cIMapGrupoPersonalizado : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoPersonalizado(
        std::shared_ptr<rt::Collection>& ColGrupoPersonalizado) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPGrupoPersonalizado> ObterGrupoPersonalizado(int32_t& lngIdentificador) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarTipoGrupoPersonalizado(
        std::shared_ptr<cDPTipoGrupoPersonalizado>& DPTipoGP) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> VincularGrupoPersonalizadoCliente(std::shared_ptr<rt::Collection>& colDPGrupo) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterColecaoGruposPersonalizadosDoCliente(int32_t& lngIdCliente) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterGruposPersonalizadosPorTipo(int32_t& lngTipoGrupo) { return nullptr; }
    virtual bool ExcluirTipoGruposPersonalizadosDoCliente(int32_t& lngIdTipoGrupo, int32_t& lngCodigoEmpresa) {
        return false;
    }
    // Deletes one group of a type unless a client is linked to it.
    virtual std::shared_ptr<cDPRetorno> ExcluirGrupoPersonalizado(int32_t& lngIdentificador, int32_t& lngIdTipoGrupo) {
        return nullptr;
    }
};
