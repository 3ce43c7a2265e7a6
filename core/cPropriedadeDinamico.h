#pragma once
// One named value of a cObjetoDinamico.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <string>

class cPropriedadeDinamico : public rt::Object {
public:
    rt::Variant Valor;
    std::string Nome;
};
