#pragma once
// One line of a movement: a product with its quantity, prices and discounts,
// its share of the invoice-level amounts, its fiscal codes and its tax
// figures.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>
#include <domain/movimentacao/cDPItemMovimentoEntrada.h>
#include <domain/movimentacao/cDPItensDespacho.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/movimentacao/cDPValorTributo.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>

class cDPMovimentacao;
class cDPPessoa;

class cDPItemMovimentacao : public rt::Object, public std::enable_shared_from_this<cDPItemMovimentacao> {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPItemMovimentacao();
    ~cDPItemMovimentacao() override;

    rt::Currency FatorConversao;
    prop::CriadoNaLeitura<cDPItensDespacho> DPItemDespacho;
    rt::Currency ValorBonificacao;
    rt::Currency SubTotal;  // ValorLiquido x Quantidade
    prop::CriadoNaLeitura<cDPTransportes> DPTransportes;
    // cDPValorTributo under tax kind and value kind (ICMS amount: "12").
    prop::CriadoNaLeitura<rt::Collection> Tributo;
    rt::Currency Quantidade;
    int16_t Ordem = 0;  // line number; part of the key of a repeated product
    rt::Currency ValorLiquido;
    rt::Currency ValorDesconto;
    prop::CriadoNaLeitura<::cDPProduto> cDPProduto;

    // The Valor of the figure stored under the key of the two kinds, as
    // currency; the integer 0 when there is none.
    rt::Variant ObtenhaValorTributo(eTipoTributo tipoTributo, eTipoValor TipoValor);
    // Files the figure under its key, replacing a figure of the same kinds.
    void AdicioneTributo(const std::shared_ptr<cDPValorTributo>& cDPValorTributos);

    int32_t Identificador = 0;  // pk_item_movimentacao
    int32_t IdentificadorTmp = 0;
    // The owning movement, linked weakly when the item is added; while
    // unlinked an empty movement of the item's own (company code 0).
    prop::RefPaiCriadaNaLeitura<cDPMovimentacao> Movimentacao;
    rt::Currency DespesasAcessorias;
    rt::Currency ValorBruto;
    rt::Currency DescontoPeNota;
    std::string CFOP;
    std::string CST;
    std::string CSTPIS;
    std::string CstCofins;
    std::string CSTIPI;

    // Fills CFOP, the CSTs and the PIS, COFINS and margin figures from the
    // tax rule of the person's state, the product's tax group and the
    // movement's billing form. Without such a rule the user is warned and
    // the answer is False.
    bool ObtemDadosPropTributacao(const std::shared_ptr<cDPPessoa>& cDPPessoa);
    // Stores a new figure of the movement's company with AdicioneTributo.
    void PreencheValorTributacao(eTipoTributo tipoTributo, eTipoValor TipoValor, rt::Currency Valor);

    rt::Currency ValorFinal;
    rt::Currency OutrasDespesas;

    // Created on first read; a set replaces it. Either way the calculator's
    // DPItensMovimentacao is linked back (weakly) to this item.
    std::shared_ptr<cDPItemMovimentoEntrada> DPItemMovEntrada() const;
    void DPItemMovEntrada(std::shared_ptr<cDPItemMovimentoEntrada> calculo);
    // The same for the purchase-order state of the line and its DPItemMovimentacao.
    std::shared_ptr<cDPItemPedidoCompra> DPItemPedidoCompra() const;
    void DPItemPedidoCompra(std::shared_ptr<cDPItemPedidoCompra> itemPedido);

    std::string DescFormulaCusto;
    rt::Currency PercDesconto;

    // No trap of their own: an overflow reaches the caller.
    void CalculaValorDesconto();
    void CalculaPercDesconto();
    void CalculaValorLiquido();
    void CalculaSubtotal();

    prop::CriadoNaLeitura<rt::Collection> Rastreabilidades;

private:
    std::shared_ptr<cDPItemMovimentacao> EuMesmo() const;

    mutable std::shared_ptr<cDPItemMovimentoEntrada> calculo_;
    mutable std::shared_ptr<cDPItemPedidoCompra> itemPedido_;
};
