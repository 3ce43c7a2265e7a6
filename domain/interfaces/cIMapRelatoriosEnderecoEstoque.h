#pragma once
// Contract of cMapRelatoriosEnderecoEstoque (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosEnderecoEstoque. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEnderecoEstoque;

class cIMapRelatoriosEnderecoEstoque : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
    // The same movements as they print; an object that only makes the
    // collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> ObterLinhasMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        auto movimentos = ObterMovimentacoesAnalitico(DPFiltros);
        return movimentos ? std::make_shared<LinhasDaColecao>(std::move(movimentos)) : nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentacoesSintetico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
};
