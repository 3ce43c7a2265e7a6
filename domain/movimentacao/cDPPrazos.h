#pragma once
// One payment term of a movement: days from the movement date to the
// instalment. The movement keeps it under the decimal text of Prazo.

#include <cstdint>

#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMovimentacao;

class cDPPrazos : public rt::Object {
public:
    // Linked weakly by cDPMovimentacao::AdicioneItemPrazos; no object until then.
    prop::RefPai<cDPMovimentacao> Movimentacao;
    int16_t Prazo = 0;
};
