#pragma once
// A defect found in a client's goods.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPDefeitoBem : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Descricao;
};
