#pragma once
// Contract of cMapConfiguracaoBalanca (Jarnel), made by
// cCrdCadastros.CrieMapConfiguracaoBalanca. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPConfiguracaoBalanca;

class cIMapConfiguracaoBalanca : public virtual rt::Object {
public:
    virtual bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) { return false; }
    virtual bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) { return false; }
    virtual bool ExcluirConfiguracao(int32_t& lngCodigo) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterConfiguracao(std::string& strCampo, std::string& strCriterio,
                                                              std::string& strFiltro) {
        return nullptr;
    }
};
