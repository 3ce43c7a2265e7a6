#pragma once
// An average-term instalment plan.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMovimentacao;

class cDPPrazoMedio : public rt::Object {
public:
    std::shared_ptr<cDPMovimentacao> ParcelamentoPrazoMedio;  // none until set
    int32_t Codigo = 0;
    prop::CriadoNaLeitura<rt::Collection> Parcelamento;  // cDPParcelamentoPrazoMedio
};
