#pragma once
// Contract of cMapCondicaoPagamento (Jarnel), made by
// cCrdCadastros.CrieMapCondicaoPagamento. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

class cDPCondicaoPagamento;

class cIMapCondicaoPagamento : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPCondicaoPagamento> ObterDPCondicaoPagamento(int32_t& lngCodigoCondicaoPagamento) {
        return nullptr;
    }
};
