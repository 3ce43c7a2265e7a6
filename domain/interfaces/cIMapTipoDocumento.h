#pragma once
// Contract of cMapTipoDocumento (Jarnel), made by
// cCrdCadastros.CrieMapTipoDocumento. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cIMapTipoDocumento : public virtual rt::Object {
public:
    virtual bool ObtenhaDados(std::shared_ptr<rt::Collection>& colColecao, int32_t lngPKCodigo) { return false; }
};
