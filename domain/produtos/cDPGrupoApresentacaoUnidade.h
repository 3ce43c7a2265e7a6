#pragma once
// Uma unidade de um produto num grupo de apresentação.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include "Propriedades.h"
#include "produtos/cDPUnidadeSecundaria.h"

class cDPGrupoApresentacaoUnidade : public rt::Object {
public:
    int32_t IdentificadorGAUnidade = 0;
    prop::CriadoNaLeitura<cDPUnidadeSecundaria> DPUnidadeSecundaria;
};
