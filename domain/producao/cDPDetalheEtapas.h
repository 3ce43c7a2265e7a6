#pragma once
// The options and stages the production layouts hand to their stage
// sub-layouts.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPDetalheEtapas : public rt::Object {
public:
    int16_t MetodoInd = 0;  // the production method printed
    int16_t ChkAnalitico = 0;  // non-zero for the detailed printout
    std::shared_ptr<rt::Collection> Etapas;  // cDPProducaoEtapas
};
