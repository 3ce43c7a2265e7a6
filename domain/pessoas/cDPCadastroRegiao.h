/*
 * Plain record of a region, its numbers zero until filled in.
 */
#pragma once
// Sales region.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCadastroRegiao : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t ChaveColecao = 0;
    int32_t Codigo = 0;
    std::string Descricao;
};
