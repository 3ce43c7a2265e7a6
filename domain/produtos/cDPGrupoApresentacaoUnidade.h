#pragma once
// A unit of a product in a presentation group.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

class cDPGrupoApresentacaoUnidade : public rt::Object {
public:
    int32_t IdentificadorGAUnidade = 0;
    prop::CriadoNaLeitura<cDPUnidadeSecundaria> DPUnidadeSecundaria;
};
