#pragma once
// Country.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPPais : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string NomePais;
    int32_t CodigoBacen = 0;
};
