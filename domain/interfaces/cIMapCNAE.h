#pragma once
// Contract of cMapCNAE (Jarnel), made by cCrdCadastros.CrieMapCNAE. Creatable:
// every member does nothing and answers the empty value of its result, so a
// caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPCNAE;

class cIMapCNAE : public virtual rt::Object {
public:
    virtual bool InserirRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) { return false; }
    virtual bool AlterarRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) { return false; }
    virtual bool ExcluirRegistro(int32_t& lngCodigo) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                           std::string& strFiltro) {
        return nullptr;
    }
};
