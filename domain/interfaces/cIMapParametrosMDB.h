#pragma once
// Contract of cMapParametrosMDB (Jarnel), made by
// cCrdMovimento.CrieMapParametrosMDB. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPParametrosMDB;

class cIMapParametrosMDB : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPParametrosMDB> ObterParametros(int32_t& lngEmpresa) { return nullptr; }
};
