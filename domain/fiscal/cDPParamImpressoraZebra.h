#pragma once
// One label-printer command with its positional parameters.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPParamImpressoraZebra : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    int32_t TipoParametro = 0;
    int16_t P1 = 0;
    int16_t P2 = 0;
    int16_t P3 = 0;
    uint8_t P4 = 0;
    int16_t P5 = 0;
    int16_t P6 = 0;
    std::string P7;
    int16_t LimiteCampo = 0;  // the largest number of characters printed
};
