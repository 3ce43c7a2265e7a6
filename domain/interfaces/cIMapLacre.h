/*
 * Gathers the operations on seals: registering and deleting authorisations, attaching seals to
 * services, linking them to employees and looking them up. Changes report through a bool, while
 * lookups return a pointer that may be null. Most changes carry the company as a separate argument
 * beside the object or collection they act on.
 */
#pragma once
// Contract of cMapLacre (Jarnel), made by cCrdCadastros.CrieMapLacre.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

// Forward declarations are enough here because std::shared_ptr can name an incomplete type. Code
// that reads members of these objects must include their full definitions.
class cColecaoMetaDados;
class cDPAutorizacaoLacre;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapLacre : public virtual rt::Object {
public:
    virtual bool Inserir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) {
        return false;
    }
    virtual bool AlterarLacreServico(int32_t& lngNumeroOS, std::shared_ptr<rt::Collection>& colecaoLacres,
                                     int32_t& lngEmpresa) {
        return false;
    }
    virtual bool Excluir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) {
        return false;
    }
    // Neither the collection pointer nor the vector is touched by this body, so entries already in
    // the vector stay there after the call.
    virtual void preencheComboPesquisaLacre(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                            std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<rt::Collection> obtemDadosDtoLacre(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
        return nullptr;
    }
    // Unlike AlterarLacreServico, this receives no lngNumeroOS; an override is given just the
    // seals and the company.
    virtual bool InserirLacreServico(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
        return false;
    }
    virtual bool VincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
        return false;
    }
    virtual bool DesvincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
        return false;
    }
    // Null is the default answer, so test the pointer before passing the authorisation on to
    // Inserir or Excluir.
    virtual std::shared_ptr<cDPAutorizacaoLacre> ObtenhaDPAutorizacaoPeloIdentificadorLacre(int32_t& lngIdentificador) {
        return nullptr;
    }
};
