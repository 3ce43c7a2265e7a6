#pragma once
// A cause of a defect.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCausaDoDefeito : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Descricao;
};
