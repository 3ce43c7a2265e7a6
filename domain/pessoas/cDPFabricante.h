#pragma once
// A manufacturer (also one manufacturer of a product).

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPFabricante : public rt::Object {
public:
    uint8_t FabPrincipal = 0;
    prop::CriadoNaLeitura<cDPPessoa> DPPessoa;
    int32_t Codigo = 0;
};
