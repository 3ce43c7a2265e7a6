#pragma once
// Contract of cMapRelatoriosFinanceiro (Jarnel), made by
// cCrdMovimento.CrieMapRelatoriosFinanceiro. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPConsultasFinanceiro;
class cDPRelatorioFinanceiro;

class cIMapRelatoriosFinanceiro : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroReceber(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroPagar(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterRelatorioFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
        return nullptr;
    }
    // The same rows as they print (the report screen's way); an object that
    // only makes the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> ObterLinhasFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
        auto colecao = ObterRelatorioFinanceiroPorGrupoProdutos(DPConsulta);
        return colecao ? std::make_shared<LinhasDaColecao>(std::move(colecao)) : nullptr;
    }
};
