#pragma once
// Contract of cMapMovimentoComissao (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoComissao. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/relatorios/LinhasRelatorio.h>

class cDPMovimentoComissao;
class cDPRetorno;
class dtoRelComissaoParticipante;

class cIMapMovimentoComissao : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarMovimentoComissao(std::shared_ptr<cDPMovimentoComissao>& DPMovCom) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarMovimentoComissaoParticipante(std::shared_ptr<rt::Collection>& colecao,
                                                                            int32_t& lngIdMovCom) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterComissaoVendas(std::shared_ptr<rt::Collection>& colFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirMovComissaoParticipante(int32_t& lngIdMovComPart) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterRelatorioComissao(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        return nullptr;
    }
    // The same rows as the report prints them, or nothing when they could
    // not be read (the failure reported); an object that only makes the
    // collection hands that, by position.
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelatorioComissao(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        auto itens = ObterRelatorioComissao(dtoRelatorio);
        return itens ? std::make_shared<LinhasDaColecao>(std::move(itens), true) : nullptr;
    }
    virtual std::shared_ptr<cDPMovimentoComissao> ObterDPMovComissaoVendas(int32_t& lngIdVenda) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> ExcluirMovimentoComissaoPeloIdVenda(int32_t& lngIdVenda) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        return nullptr;
    }
    // The same rows as a walk, or nothing when they could not be read (the
    // failure reported); by default the collection's, by position.
    virtual std::shared_ptr<LinhasRelatorio> LinhasVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        auto itens = ObterVendasNaoComissionadas(dtoRelatorio);
        return itens ? std::make_shared<LinhasDaColecao>(std::move(itens), true) : nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        return nullptr;
    }
    // The same lines as a walk, or nothing (the failure reported); by
    // default the collection's, by position.
    virtual std::shared_ptr<LinhasRelatorio> LinhasDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
        auto itens = ObterDadosVendasComissaoParaArquivo(dtoRelatorio);
        return itens ? std::make_shared<LinhasDaColecao>(std::move(itens), true) : nullptr;
    }
};
