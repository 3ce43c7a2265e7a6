/*
 * Declares the calls for progressive discounts of two kinds: by product, carried by
 * cDPDescontoProgressivoProduto, and by sale total, carried by cDPDescontoProgressivoValor.
 * Lookups answer a collection or a single discount object, and the calls that write answer a
 * cDPRetorno. On this base each result is a null pointer, not an empty collection, so callers test
 * it before iterating or reading.
 */
#pragma once
// Contract of cMapDescontoProgressivo (Jarnel), made by
// cCrdCadastros.CrieMapDescontoProgressivo. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cDPDescontoProgressivoProduto;
class cDPDescontoProgressivoValor;
class cDPRetorno;

class cIMapDescontoProgressivo : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> CriarDescontoValor(
        std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObtenhaTodosDescontoProgressivoValor() { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObtenhaProdutosDescontoProgressivo(std::string& strFiltro,
                                                                               std::string& strCondicao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObtenhaDescontoProgressivoPorProduto(std::string& strCodigoProduto,
                                                                                 int32_t& lngCodigoUnidade,
                                                                                 bool& bolUnidadeSecundaria,
                                                                                 rt::Currency& curFatorConversao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarDescontoProgressivoProduto(
        std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto, RefOpcional<bool> bolBuscarID = {}) {
        return nullptr;
    }
    // The flag is a non-const reference, so a literal does not bind: CriarDescontoProduto(x, true)
    // fails to compile and the caller needs a named bool. An implementation can therefore also
    // change the caller's variable.
    virtual std::shared_ptr<cDPRetorno> CriarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                             bool& bolControleTransacao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> EditarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                              bool& bolControleTransacao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                               bool& bolControleTransacao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirDescontoProgressivoProduto(
        std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto) {
        return nullptr;
    }
    // An override has to repeat all six parameters with the same types and references. With one
    // difference, such as double& for rt::Currency&, it becomes a separate function, and calls
    // through the contract still land here and get null. Marking it override turns that slip into
    // a compile error.
    virtual std::shared_ptr<cDPDescontoProgressivoProduto> ObtenhaDescontoProgressivoPorProdutoQuantidade(
        std::string& strCodigoProduto, int32_t& lngCodigoUnidade, bool& bolUnidadeSecundaria,
        rt::Currency& curFatorConversao, rt::Currency& curQuantidade, bool& bolQtdeAproximada) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPDescontoProgressivoValor> ObtenhaDescontoProgressivoPorTotalDaVenda(
        rt::Currency& curTotalDaVenda, bool& bolBuscarValorInferior) {
        return nullptr;
    }
};
