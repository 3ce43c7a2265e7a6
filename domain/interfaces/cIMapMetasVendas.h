#pragma once
// Contract of cMapMetasVendas (Jarnel), made by
// cCrdCadastros.CrieMapMetasVendas. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPFiltrosMetas;
class cDPMetaVendas;
class cDPRelatorioMetasVendas;

class cIMapMetasVendas : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<cDPRelatorioMetasVendas> ObterMetasVendas(
        std::shared_ptr<cDPFiltrosMetas>& DPFiltrosMetas) {
        return nullptr;
    }
};
