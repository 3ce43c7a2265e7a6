#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <memory>

#include <rt/Object.h>

class cDPParamEtiqueaZebra;

class cIMapParametroImpressoraZebra : public virtual rt::Object {
public:
    virtual bool ObtenhaTodos(std::shared_ptr<cDPParamEtiqueaZebra>& parametros) { return false; }
};
