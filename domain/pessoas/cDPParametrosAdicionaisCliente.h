#pragma once
// Additional tax parameters of a client in a store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPParametrosAdicionaisCliente : public rt::Object {
public:
    int32_t CodigoCliente = 0;
    int32_t CodigoEmpresa = 0;
    bool MostrarUnPrincipalNota = false;
    std::string CodigoSuframa;
    bool Suframa = false;
    bool Reide = false;
};
