#pragma once
// Código de atividade econômica de serviços.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCNAE : public rt::Object {
public:
    int32_t PKCodigo = 0;
    std::string CodigoCNAE;
    std::string Descricao;
};
