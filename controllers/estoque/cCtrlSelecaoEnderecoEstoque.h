#pragma once
// The dialog in which a movement chooses, for one product, the stock address
// (and on a sale the price list) and the quantity to move: the addresses
// that allow entries or exits, the product's balance at an address, the
// price lists that price it, and the checks of the choice. The checks show
// nothing: the dialog shows the answer's message.
//
//     cCtrlSelecaoEnderecoEstoque ctrl;
//     bool venda = true, negativo = selecao->LiberaEstoque || parametros->EstoqueNegativo;
//     auto r = ctrl.ValidaCampos(selecao, venda, negativo);

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPPrecoProdutoLista;
class cDPRetorno;
class cDPSaldoEnderecoEstoque;
class cDPSelecaoEnderecoEstoque;

class cCtrlSelecaoEnderecoEstoque : public rt::Object {
public:
    std::shared_ptr<rt::Collection> ObtenhaEnderecosEstoqueEntrada();
    std::shared_ptr<rt::Collection> ObtenhaEnderecosEstoqueSaida();
    std::shared_ptr<cDPSaldoEnderecoEstoque> ObtenhaSaldoDoProdutoNoEnderecoEstoque(std::string& strCodigoProduto,
                                                                                    int32_t& lngCodigoEnderecoEstoque);
    // Without a list that prices the product: one list "SEM LISTA", code 0,
    // under the key "1".
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorEnderecoEstoqueEProduto(std::string& strCodigoProduto,
                                                                                int32_t& lngCodigoEnderecoEstoque);
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorProduto(std::string& strCodigoProduto);
    std::shared_ptr<cDPPrecoProdutoLista> ObterPrecoDaListaPorProduto(std::string& strCodigoProduto,
                                                                      int32_t& lngCodigoListaPreco);
    std::shared_ptr<cDPRetorno> ValidaCampos(std::shared_ptr<cDPSelecaoEnderecoEstoque>& objeto,
                                             bool& bolRegrasDeVendas, bool& bolEstoqueNegativo);
};
