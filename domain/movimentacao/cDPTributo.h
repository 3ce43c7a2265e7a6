#pragma once
// Which tax figure a value is: the tax kind and whether it is a rate or an
// amount.

#include <cstdint>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPTributo : public rt::Object {
public:
    eTipoValor TipoValor{};
    eTipoTributo tipoTributo{};
    int32_t Identificador = 0;  // the kind's row in tb_tributo
};
