#pragma once
// Contract of cMapListaPreco (Jarnel), made by cCrdCadastros.CrieMapListaPreco.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPPrecoProdutoLista;

class cIMapListaPreco : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPPrecoProdutoLista> ObterPrecoDaListaPorProduto(int32_t& lngCodigoListaPreco,
                                                                              std::string& strCodigoProduto) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorEnderecoEstoqueProduto(
        int32_t& lngCodigoEnderecoEstoque, std::string& strCodigoProduto) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorProduto(std::string& strCodigoProduto) {
        return nullptr;
    }
};
