#pragma once
// The facts behind a supervisor authorization asked from another
// workstation: for each reason a collection of information items (built,
// keyed "1", "2", ... in the order they are stored), their storage under the
// request's key, and the text the supervisor reads, composed from the stored
// collection (keyed by the item's kind).
//
//     cCtrlInformacoesLiberacaoSenha ctrl;
//     auto itens = ctrl.ObterColecaoInformacoesDescontoTotal(desconto, total, cliente, nome);
//     ctrl.InserirInformacoesLiberacaoSenha(pedido, itens);
//     auto gravadas = ctrl.ObterInformacoesLiberacaoSenha(pedido);
//     ctrl.ObterInformacoesAdicionaisLiberacaoSenhaExterna(eTipoLiberacaoSenha(2), gravadas);
//
// Amounts are stored as Brazilian decimal text (comma, no grouping) and
// shown "###,###,##0.00" with the Brazilian separators, whatever the
// workstation's settings, so two workstations read each other's rows alike.

#include <core/Enumeracoes.h>

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCondicaoPagamento;
class cDPProduto;
class cDPTipoDocumento;

namespace rt {
class Collection;
}

class cCtrlInformacoesLiberacaoSenha : public rt::Object {
public:
    using Colecao = std::shared_ptr<rt::Collection>;

    void InserirInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna, Colecao& colInformacoesLiberacaoSenha);
    Colecao ObterInformacoesLiberacaoSenha(int32_t lngCodigoLiberacaoSenhaExterna);
    std::shared_ptr<cDPProduto> ObterDPProduto(const std::string& strCodigoProduto);
    std::shared_ptr<cDPTipoDocumento> ObterDPTipoDocumento(int32_t lngCodigoTipoDocumento);
    std::shared_ptr<cDPCondicaoPagamento> ObterDPFormaPagamento(int32_t lngCodigoFormaPagamento);
    // The reason's text (reasons 1 to 11, though the kind's type is the
    // information kind's); empty for any other code.
    std::string ObterInformacoesAdicionaisLiberacaoSenhaExterna(eTipoLiberacaoSenha eTipoLiberacao,
                                                                Colecao& colInformacoes);

    Colecao ObterColecaoInformacoesDescontoProduto(const std::string& strCodigoProduto, double dblDesconto,
                                                   double dblValorProduto, int32_t lngCodigoCliente,
                                                   const std::string& strNomeCliente);
    Colecao ObterColecaoInformacoesDescontoTotal(double dblDesconto, double dblValorTotal, int32_t lngCodigoCliente,
                                                 const std::string& strNomeCliente);
    Colecao ObterColecaoInformacoesTipoVendaNaoPermitida(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                         int32_t lngCodigoFormaPagamento,
                                                         const std::string& strNomeFormaPagamento,
                                                         int32_t lngTipoDocumento);
    Colecao ObterColecaoInformacoesLimiteDeCreditoExcedido(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                           double dblLimiteCredito, double dblPendente,
                                                           double dblValorNota);
    // Kind 7 holds the previous form and kind 12 the current one, as stored
    // rows hold them.
    Colecao ObterColecaoInformacoesAlteracaoFormaPagamento(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                           int32_t lngFormaPagamentoAnterior,
                                                           int32_t lngFormaPagamentoAtual);
    Colecao ObterColecaoInformacoesAlteracaoVendedor(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                     int32_t lngCodigoVendedor, const std::string& strNomeVendedor);
    Colecao ObterColecaoInformacoesPrecoUnitarioInferior(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                         const std::string& strCodigoProduto, double dblValorUnitario);
    Colecao ObterColecaoInformacoesClienteAtrasoCarteira(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                         double dblValorTotal, double dblSaldo, double dblJuros);
    Colecao ObterColecaoInformacoesClienteRestricao(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                    const std::string& strObservacao);
    Colecao ObterColecaoInformacoesVendaAtacadoConsumidor(int32_t lngCodigoCliente, const std::string& strNomeCliente,
                                                          int32_t lngCodigoFormaPagamento,
                                                          const std::string& strNomeFormaPagamento);
    Colecao ObterColecaoInformacoesEstoqueNegativo(const std::string& strCodigoProduto, double dblQuantidade,
                                                   double dblEstoque);

    // Texts over a stored collection; empty for an empty collection, and
    // (after the error report) for one that lacks a kind the text needs.
    std::string ObterInformacoesGravadasDescontoProduto(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasDescontoTotal(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasTipoVendaNaoPermitida(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasLimiteDeCreditoExcedido(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasAlteracaoFormaPagamento(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasAlteracaoVendedor(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasPrecoUnitarioInferior(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasClienteAtrasoCarteira(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasClienteRestricao(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasVendaAtacadoConsumidor(Colecao& colInformacoes);
    std::string ObterInformacoesGravadasEstoqueNegativo(Colecao& colInformacoes);
};
