#pragma once
// One payment condition (condicao_pagamento, kept by the sale programs). No
// level of its own on the shared connection: the first query opens it
// lazily.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCondicaoPagamento.h>

#include <cstdint>
#include <memory>

class cMapCondicaoPagamento : public cMapeador, public cIMapCondicaoPagamento {
public:
    cMapCondicaoPagamento();

    // The condition with its code and description; nothing when the code
    // names none.
    std::shared_ptr<cDPCondicaoPagamento> ObterDPCondicaoPagamento(int32_t& lngCodigoCondicaoPagamento) override;
};
