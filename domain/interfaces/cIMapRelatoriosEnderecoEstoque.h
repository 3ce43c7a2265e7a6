#pragma once
// Contract of cMapRelatoriosEnderecoEstoque (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosEnderecoEstoque. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEnderecoEstoque;

class cIMapRelatoriosEnderecoEstoque : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentacoesSintetico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
};
