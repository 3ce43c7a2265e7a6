#pragma once
// Numeric code with its description.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPDescricao : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
};
