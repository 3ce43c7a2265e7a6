#pragma once
// Contract of cMapParametroCalculo (Jarnel), made by
// cCrdMovimento.CrieMapParametrosCalculo. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>
#include <rt/Variant.h>

class cDPMovimentacao;
class dtoTelasConsulta;

class cIMapParametrosCalculo : public virtual rt::Object {
public:
    virtual bool ExcluirRelMovimentacao(const std::shared_ptr<cDPMovimentacao>& DPMovimentacao) { return false; }
    virtual rt::Variant PersisteDadosRelacMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao,
                                                       bool bolAlterar) {
        return {};
    }
    virtual bool ObtemDadosParamRelMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) { return false; }
    virtual bool ObtemDadosParamCalculo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
};
