#pragma once
// Um lacre de uma autorização.

#include <cstdint>

#include <rt/Object.h>

class cDPLacre : public rt::Object {
public:
    int32_t Identificador = 0;
    int32_t IDCadastroLacre = 0;
    int32_t NumeroLacre = 0;
};
