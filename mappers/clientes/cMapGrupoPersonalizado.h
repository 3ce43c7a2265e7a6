#pragma once
// The custom client groups: group types, their groups and the links of
// clients to groups. No level of its own on the shared connection. Saves
// answer a cDPRetorno and show no box; a collection is saved in one
// transaction that stops at its first failure, whose message it answers.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapGrupoPersonalizado.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ChavesDadas;

class cMapGrupoPersonalizado : public cMapeador, public cIMapGrupoPersonalizado {
public:
    cMapGrupoPersonalizado();

    std::shared_ptr<cDPRetorno> SalvarGrupoPersonalizado(std::shared_ptr<rt::Collection>& ColGrupoPersonalizado) override;
    // A group with its type; an empty object when there is none.
    std::shared_ptr<cDPGrupoPersonalizado> ObterGrupoPersonalizado(int32_t& lngIdentificador) override;
    std::shared_ptr<cDPRetorno> SalvarTipoGrupoPersonalizado(std::shared_ptr<cDPTipoGrupoPersonalizado>& DPTipoGP) override;
    std::shared_ptr<cDPRetorno> VincularGrupoPersonalizadoCliente(std::shared_ptr<rt::Collection>& colDPGrupo) override;
    std::shared_ptr<rt::Collection> ObterColecaoGruposPersonalizadosDoCliente(int32_t& lngIdCliente) override;
    std::shared_ptr<rt::Collection> ObterGruposPersonalizadosPorTipo(int32_t& lngTipoGrupo) override;
    // The type, only while no group holds it (false otherwise).
    bool ExcluirTipoGruposPersonalizadosDoCliente(int32_t& lngIdTipoGrupo, int32_t& lngCodigoEmpresa) override;

private:
    // Each element saved by salva in one transaction; the first failure
    // rolls back, puts back every key salva kept, and is answered; an empty
    // collection answers the default.
    std::shared_ptr<cDPRetorno> SalvaTodos(
        std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
        const std::function<std::shared_ptr<cDPRetorno>(const rt::Variant&, ChavesDadas&)>& salva);
    std::shared_ptr<rt::Collection> LeGrupos(const std::string& where, bool doCliente, int32_t limite);
};
