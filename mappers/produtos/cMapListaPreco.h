#pragma once
// Reads of the price lists (tb_lista_precos), their product prices
// (tb_preco_produto_lista) and their ties to stock addresses
// (tb_ligacao_listaprecos); the lists are written elsewhere. Made by
// cCrdCadastros.CrieMapListaPreco; one level of the shared connection for
// the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapListaPreco.h>

#include <com/Dispatch.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The client screen's list search is no member of the interface: it is also
// reached by name (com::CallByName "ObtenhaListaPrecoCliente").
class cMapListaPreco : public cMapeador, public cIMapListaPreco, public com::Dispatch {
public:
    cMapListaPreco();

    // An empty object (codes and prices 0) when the product has no price
    // on the list.
    std::shared_ptr<cDPPrecoProdutoLista> ObterPrecoDaListaPorProduto(int32_t& lngCodigoListaPreco,
                                                                      std::string& strCodigoProduto) override;
    // The lists that hold a price for the product (each once), in key
    // order; of one stock address only in the second.
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorEnderecoEstoqueProduto(int32_t& lngCodigoEnderecoEstoque,
                                                                               std::string& strCodigoProduto) override;
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorProduto(std::string& strCodigoProduto) override;

    // The list search of the client screen, by the search screens' words
    // on the name (strCampo "nom_lista_precos" or any other) or on the key
    // ("pk_lista_precos": no pattern words); nothing typed lists every
    // list. An unknown word, a pattern word on the key or a key that is no
    // number is refused with a report and gives nothing.
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoCliente(const std::string& strDescricao,
                                                             const std::string& strCampo,
                                                             const std::string& strCriterio);

private:
    // Of one address when one is given.
    std::shared_ptr<rt::Collection> ListasDoProduto(const std::string& produto, std::optional<int32_t> endereco);
};
