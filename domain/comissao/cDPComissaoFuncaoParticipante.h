#pragma once
// A function a commission participant can have.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPComissaoFuncaoParticipante : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string NomeFuncao;
};
