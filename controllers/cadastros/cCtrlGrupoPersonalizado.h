#pragma once
// The custom-group controller of the group, group-type and client-group
// screens: the saves show their outcome and hand the mapper's answer back;
// the reads give a blank group or an empty collection when nothing is found.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPGrupoPersonalizado;
class cDPRetorno;
class cDPTipoGrupoPersonalizado;

class cCtrlGrupoPersonalizado : public rt::Object {
public:
    std::shared_ptr<cDPRetorno> SalvarGrupoPersonalizado(std::shared_ptr<rt::Collection>& colDPGrupo);
    std::shared_ptr<cDPGrupoPersonalizado> ObterGrupoPersonalizado(int32_t lngIdentificador);
    std::shared_ptr<rt::Collection> ObterColecaoGruposPersonalizadosDoCliente(int32_t lngIdCliente);
    std::shared_ptr<cDPRetorno> SalvarTipoGrupoPersonalizado(std::shared_ptr<cDPTipoGrupoPersonalizado>& DPTGP);
    std::shared_ptr<rt::Collection> ObterColcaoGrupoPersonalizdoPorTipo(int32_t lngIdTipo);
    // Success: "Grupos personalizados do cliente salvos com sucesso!".
    std::shared_ptr<cDPRetorno> SalvarVinculoGrupoPersonalizadoCliente(std::shared_ptr<rt::Collection>& colDPGrupo);
    // Deletes the group type.
    bool ExcluirTipoGrupoPersonalizado(int32_t lngIdentificador, int32_t lngCodigoEmpresa);
    // Deletes the group of that type unless a client is linked to it,
    // which is told as "Não Foi Possivel Realizar a Exclusão !" and then
    // which client uses it; true only when the group went.
    bool ExcluirGrupoPersonalizado(int32_t lngIdentificador, int32_t lngIdTipo);
};
