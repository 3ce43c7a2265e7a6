/*
 * Describes one node; its parent is known by code, not by pointer.
 */
#pragma once
// E-commerce category.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCategoriaEcom : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t CodigoPai = 0;
    std::string Nome;
    std::string Status;
};
