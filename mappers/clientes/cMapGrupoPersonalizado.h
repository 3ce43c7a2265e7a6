#pragma once
// The custom client groups: group types, their groups and the links of
// clients to groups. No level of its own on the shared connection. Saves
// answer a cDPRetorno and show no box; a collection is saved in one
// transaction that stops at its first failure, whose message it answers.
// A group is stored only under a type that is there, a link only to a group
// that is there and of the type the link names (each read FOR SHARE in the
// save's transaction); a type or a group is deleted only while nothing
// names it, its row locked first (core/TravaCadastro.h).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapGrupoPersonalizado.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // The group of that type, only while no client is linked to it:
    // Resultado true once deleted; false with the first linked client in
    // CodigoRegistro and "Grupo Personalizado está sendo usado pelo cliente
    // código: <client> !", or false without a text when no such group was
    // there or the delete failed (reported).
    std::shared_ptr<cDPRetorno> ExcluirGrupoPersonalizado(int32_t& lngIdentificador, int32_t& lngIdTipoGrupo) override;

private:
    // Each element saved by salva in one transaction; the first failure
    // rolls back, puts back every key salva kept, and is answered; an empty
    // collection answers the default.
    std::shared_ptr<cDPRetorno> SalvaTodos(
        std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
        const std::function<std::shared_ptr<cDPRetorno>(const rt::Variant&, ChavesDadas&)>& salva);
    std::shared_ptr<rt::Collection> LeGrupos(const std::string& where, bool doCliente, int32_t limite);
    // The first row of tabela (by mostra) that condicao names: its mostra,
    // or none. Raises when it cannot be read.
    std::optional<std::string> PrimeiroQueUsa(const char* tabela, const char* mostra,
                                              const std::shared_ptr<cCondicao>& condicao);
};
