#pragma once
// Tax group.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCadastroTributacao : public rt::Object {
public:
    int16_t Codigo = 0;
    uint8_t Ativo = 0;
    std::string Nome;
    int32_t ChaveColecao = 0;
    int32_t Empresa = 0;
};
