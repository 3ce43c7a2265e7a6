#pragma once
// The product mapper: products are registered outside this system; it
// reads them and changes a few of their columns. Here: the changed marker
// that sends a product to the points of sale again, the bulk setting of one
// flag, the automatic-scale list, the counts and the movement-block check.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapProduto.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapProduto : public cMapeador, public cIMapProduto {
public:
    cMapProduto();

    // alterar = 'S' and its audit row; True only when both were written
    // (an unknown code writes neither).
    rt::Variant MarcarProdutoComoAlterado(std::string& strCodigoProduto, std::string& strDescricaoProduto,
                                          std::string& strTela) override;
    // The flag of dtoConsultaProd.ModoTrabalho (1 inativo, 2 envia_pocket, 3
    // bloqueia_movimentacao, 4 disponivel_ecommerce) of each product by
    // position, with today's date and the changed marker. The first product
    // without a row stops with False; the ones before it stay changed.
    bool AtualizaAtivacaoInativacaoProdutos(const std::shared_ptr<rt::Collection>& colColecao,
                                            const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) override;
    // Each product on the automatic-scale list exactly once when its
    // BalancaAutomatica is True, off it otherwise; each product's removal
    // and insert are one unit. The first failure stops with False.
    bool AtualizaProdutosBalancaAutomatica(const std::shared_ptr<rt::Collection>& colColecao,
                                           const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) override;
    // 0 every product, 1 the active ones, 2 the inactive ones.
    int32_t ObtemTotalProdutosCadastrados(int16_t& intCondicao) override;
    // strCodigoProdutos: product codes separated by commas. True, after
    // telling which, when one of them is blocked for movements.
    bool VerificaBloqueioMovimentacao(const std::string& strCodigoProdutos) override;
};
