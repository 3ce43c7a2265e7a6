#pragma once
// The serial configuration of a weighing scale.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoBalanca : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    int32_t Modelo = 0;
    std::string Porta;  // serial port
    int32_t TaxaBps = 0;  // bits per second
};
