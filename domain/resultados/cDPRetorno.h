#pragma once
// Result of a mapper or controller operation.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPRetorno : public rt::Object {
public:
    bool Resultado = false;
    std::string Mensagem;
    eTipoRetorno tipo{};  // 0 when nobody set it: none of the values
    int32_t CodigoRegistro = 0;
};
