#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPAlturaLarguraItem;

class cIMapAlturaLarguraItem : public virtual rt::Object {
public:
    virtual bool InserirRegistro(std::shared_ptr<cDPAlturaLarguraItem>& cDPItem) { return false; }
    virtual bool ExcluirRegistro(int32_t& lngCodigo) { return false; }
};
