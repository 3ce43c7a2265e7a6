#pragma once
// Contract of cMapRelatorioEstoqueFinanceiro (Jarnel), made by
// cCrdRelatorios.CrieMapRelatorioEstoqueFinanceiro. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEstoque;

class cIMapRelatorioEstoqueFinanceiro : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
        return nullptr;
    }
};
