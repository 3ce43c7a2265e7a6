/*
 * Identifies a brand by number, whereas cDPProduto::Marca is text.
 */
#pragma once
// Brand.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPMarca : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    int32_t Inativo = 0;
};
