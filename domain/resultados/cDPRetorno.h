#pragma once
// Resultado de uma operação de mapper ou controller.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPRetorno : public rt::Object {
public:
    bool Resultado = false;
    std::string Mensagem;
    int32_t tipo = 0;  // eTipoRetorno; 0 quando ninguém o definiu
    int32_t CodigoRegistro = 0;
};
