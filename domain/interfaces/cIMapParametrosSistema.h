#pragma once
// Contract of cMapParametrosSistema (Jarnel), made by
// cCrdCadastros.CrieMapParametrosSistema. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPParametrosSistema;

class cIMapParametrosSistema : public virtual rt::Object {
public:
    virtual bool ObtemDadosParametrosSistema(int32_t lngEmpresa, std::shared_ptr<rt::Collection>& colColecao) {
        return false;
    }
    virtual std::shared_ptr<cDPParametrosSistema> ObterParametrosSistema() { return nullptr; }
    virtual bool PreencheDPParametrosSistema(std::shared_ptr<cDPParametrosSistema>& cDPParametro) { return false; }
};
