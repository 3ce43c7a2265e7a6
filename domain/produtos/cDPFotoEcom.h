/*
 * Identifies a photo of a product; there is no field for image data.
 */
#pragma once
// E-commerce product photo.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPFotoEcom : public rt::Object {
public:
    std::string CodigoProduto;
    int32_t Codigo = 0;
    std::string Nome;
    int16_t tipo = 0;
};
