#pragma once
// Bank.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPBanco : public rt::Object {
public:
    int16_t IdentificadorBanco = 0;
    int16_t CodigoBanco = 0;
    std::string NomeBanco;
};
