/*
 * Declares the calls that save and read commission participants, their functions, their groups and
 * the commission definitions. Writers take a filled object, or a collection in the case of
 * definitions, and hand back a cDPRetorno. Readers take an identifier and hand back a collection.
 * On this base both kinds give a null pointer, so a caller tests the result before using it.
 */
#pragma once
// Contract of cMapComissaoParticipantes (Jarnel), made by
// cCrdCadastros.CrieMapComissaoParticipantes. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cDPComissaoFuncaoParticipante;
class cDPComissaoGrupoParticipante;
class cDPComissaoParticipante;
class cDPRetorno;

class cIMapComissaoParticipantes : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarFuncaoParticipante(
        std::shared_ptr<cDPComissaoFuncaoParticipante>& DPFuncao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarGrupoParticipantes(
        std::shared_ptr<cDPComissaoGrupoParticipante>& DPGrupo) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarCadastroComissaoParticipante(
        std::shared_ptr<cDPComissaoParticipante>& DPParticipante) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarCadastroComissaoDefinicao(std::shared_ptr<rt::Collection>& ColDefinicao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterCadastroComissaoFuncaoParticipante(int32_t& lngIdentificador) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterCadastroComissaoParticipante(int32_t& lngIdentificador) {
        return nullptr;
    }
    // The default {} lets a caller leave the second argument out. C++ takes a default argument
    // from the static type used in the call, so an override that declares another default would
    // behave differently when called through its own type than through this contract.
    virtual std::shared_ptr<rt::Collection> ObterCadastroComissaoGrupoParticipante(
        int32_t& lngIdentificador, RefOpcional<bool> bolPeloVendedor = {}) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterCadastroComissaoDefinicao(int32_t& lngIdentificador) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirParticipanteDaDefinicao(int32_t& lngIdDefinicao) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterDefinicaoPelaComissaoDiferenciada(int32_t& lngIdentificador) {
        return nullptr;
    }
};
