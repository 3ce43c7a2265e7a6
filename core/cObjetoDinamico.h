#pragma once
// A property bag whose properties are added at run time, to hand report
// and grid data around by name (cUtlGeral::AdicionaAtributosDinamicamente).

#include <core/cPropriedadeDinamico.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cObjetoDinamico : public rt::Object {
public:
    using ColecaoPropriedades = rt::KeyedCollection<cPropriedadeDinamico>;
    // Keyed by Nome; created empty on first read.
    const std::shared_ptr<ColecaoPropriedades>& Propriedades();

private:
    std::shared_ptr<ColecaoPropriedades> propriedades_;
};
