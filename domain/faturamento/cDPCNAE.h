#pragma once
// Economic-activity code of services.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCNAE : public rt::Object {
public:
    int32_t PKCodigo = 0;
    std::string CodigoCNAE;
    std::string Descricao;
};
