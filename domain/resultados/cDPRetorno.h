#pragma once
// Result of a mapper or controller operation.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPRetorno : public rt::Object {
public:
    bool Resultado = false;
    std::string Mensagem;
    int32_t tipo = 0;  // eTipoRetorno; 0 when nobody set it
    int32_t CodigoRegistro = 0;
};
