#pragma once
// A payment condition.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCondicaoPagamento : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Descricao;
    uint8_t VistaPrazo = 0;
};
