#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <cstdint>
#include <string>

#include <rt/Object.h>
#include <rt/Variant.h>

class cIMapItemAlteracaoInventario : public virtual rt::Object {
public:
    virtual rt::Variant ReprocessaInventariodeItensAlterados() { return {}; }
    virtual void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn,
                                         std::string& strDescBarras) {}
};
