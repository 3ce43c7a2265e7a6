#pragma once
// Contract of cMapRelatoriosCompra (Jarnel), made by
// cCrdMovimento.CrieMapRelatoriosCompra. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPCompra;

class cIMapRelatoriosCompra : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPCompra> ObterEntradaMercadoria(int32_t& lngSequencia) { return nullptr; }
};
