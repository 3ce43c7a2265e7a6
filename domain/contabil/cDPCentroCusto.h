#pragma once
// Cost centre.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCentroCusto : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Nome;
};
