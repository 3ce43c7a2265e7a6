#pragma once
// One seal of an authorization.

#include <cstdint>

#include <rt/Object.h>

class cDPLacre : public rt::Object {
public:
    int32_t Identificador = 0;
    int32_t IDCadastroLacre = 0;
    int32_t NumeroLacre = 0;
};
