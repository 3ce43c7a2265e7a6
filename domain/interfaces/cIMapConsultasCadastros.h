#pragma once
// Contract of cMapConsultasCadastros (Jarnel), made by
// cCrdCadastros.CrieMapConsultasCadastros. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPConsultasCadastros;
class cDPConsultasFinanceiro;

class cIMapConsultasCadastros : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterCadastros(eConsultaCadastro& eConsulta,
                                                           std::shared_ptr<cDPConsultasCadastros>& DPConsulta) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterCadastrosFinanceiro(
        eConsultaCadastro& eConsulta, std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
        return nullptr;
    }
};
