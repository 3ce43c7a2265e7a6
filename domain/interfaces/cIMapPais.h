#pragma once
// Contract of cMapPais (Jarnel), made by cCrdCadastros.CrieMapPais. Creatable:
// every member does nothing and answers the empty value of its result, so a
// caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPPais;
class cDPRetorno;

class cIMapPais : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> Salvar(std::shared_ptr<cDPPais>& DPPais) { return nullptr; }
    virtual std::shared_ptr<cDPPais> ObterPais(int32_t& lngIdentificador) { return nullptr; }
};
