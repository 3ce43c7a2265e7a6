#pragma once
// Contract of cMapResumoMovimentacao (Jarnel), made by
// cCrdMovimento.CrieMapResumoMovimentacao. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPConsultaMovimentacoes;
class cDPResumoMovimento;

class cIMapResumoMovimentacao : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPResumoMovimento> ObterMovimento(int32_t& lngSequencia,
                                                               std::string& strTipoMovimentacao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ConsultarMovimentacao(
        std::shared_ptr<cDPConsultaMovimentacoes>& cDPConsulta) {
        return nullptr;
    }
};
