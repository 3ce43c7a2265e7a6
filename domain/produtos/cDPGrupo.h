/*
 * Identifies a group by a text code, so "007" and "7" are different.
 */
#pragma once
// Product group.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPGrupo : public rt::Object {
public:
    std::string Codigo;
    std::string Nome;
    uint8_t Status = 0;
    int32_t Empresa = 0;
};
