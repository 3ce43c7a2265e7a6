/*
 * A plain data record whose numbers start at zero and texts empty.
 */
#pragma once
// Unit of measure.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPUnidadeMedida : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    std::string Unidade;
    uint8_t Inativo = 0;
};
