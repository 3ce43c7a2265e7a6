#pragma once
// Contract of cMapMarca (Jarnel), made by cCrdCadastros.CrieMapMarca.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPMarca;

class cIMapMarca : public virtual rt::Object {
public:
    virtual bool InserirMarca(std::string& strDescricao) { return false; }
    virtual bool AlterarMarca(int32_t& lngCodigo, std::string& strDescricao, int32_t& lngInativo) { return false; }
    virtual bool ExcluirMarca(int32_t& lngCodigo) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterMarcas(std::string& strCampo, std::string& strCriterio,
                                                        std::string& strFiltro, std::string& strInativo) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPMarca> ObterMarca(int32_t& lngCodigo) { return nullptr; }
};
