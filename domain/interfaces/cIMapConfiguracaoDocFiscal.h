#pragma once
// Contract of cMapConfiguracaoDocFiscal (Jarnel), made by
// cCrdCadastros.CrieMapConfiguracaoDocFiscal. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPConfiguracaoDocumentoFiscal;

class cIMapConfiguracaoDocFiscal : public virtual rt::Object {
public:
    virtual bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocFiscal) {
        return false;
    }
    virtual bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocFiscal) {
        return false;
    }
    virtual std::shared_ptr<cDPConfiguracaoDocumentoFiscal> ObterConfiguracao(int32_t& lngEmpresa) { return nullptr; }
};
