#pragma once
// Contract of cMapRelatorioEstoqueFinanceiro (Jarnel), made by
// cCrdRelatorios.CrieMapRelatorioEstoqueFinanceiro. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it.

#include <memory>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEstoque;

class cIMapRelatorioEstoqueFinanceiro : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
        return nullptr;
    }
    // The same rows as they print: the items, or the groups, each with its
    // items in Linhas (read from the one walk, in turn); an object that only
    // makes the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> ObterLinhasEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
        auto itens = ObterItensEstoqueFinanceiro(DPFiltros);
        return itens ? std::make_shared<LinhasDaColecao>(std::move(itens)) : nullptr;
    }
};
