/*
 * Carries a region together with the request's flags; the region is created on read, so it can be
 * filled directly.
 */
#pragma once
// Request of the region screen.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCadastroRegiao.h>

class dtoCadastroRegiao : public rt::Object {
public:
    bool Alterar = false;
    uint8_t VinculoListaPreco = 0;
    prop::CriadoNaLeitura<cDPCadastroRegiao> DPCadastroRegiao;
};
