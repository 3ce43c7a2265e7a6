#pragma once
// One movement of goods (a purchase order, an incoming invoice, a sale, a
// dispatch) with its items, payment terms, invoice totals and calculation
// switches. It owns its collections; the items, terms and switches it takes
// in point back to it weakly.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPParametrosCalculo.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/pessoas/cDPFuncionario.h>

class cDPPedidoCompra;

class cDPMovimentacao : public rt::Object, public std::enable_shared_from_this<cDPMovimentacao> {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPMovimentacao();
    ~cDPMovimentacao() override;

    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;
    prop::CriadoNaLeitura<cDPCondicaoPagamento> DPCondicaoPgto;
    bool UtilizaParamCalcCadastro = false;
    prop::CriadoNaLeitura<cDPFormaFaturamento> DPFormaFaturamento;
    eTipoTela TelaOrigem{};  // decides the apportionment base
    rt::Date DataSaida;
    prop::CriadoNaLeitura<cDPFuncionario> DPFuncionario;
    // cDPItemMovimentacao by product code (or Identificador, or code "_" Ordem).
    prop::CriadoNaLeitura<rt::Collection> ItemMovimentacao;
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    rt::Date DataCriacao;
    int32_t Identificador = 0;  // pk_movimentacao
    rt::Date DataEntrega;
    std::string Observacao;
    prop::CriadoNaLeitura<rt::Collection> ColecaoPrazos;  // cDPPrazos by Prazo
    // The purchase order this movement belongs to. The order holds the
    // movement and links this back weakly (cDPPedidoCompra::Movimentacao);
    // while unlinked an empty order of the movement's own.
    prop::RefPaiCriadaNaLeitura<cDPPedidoCompra> PedidoCompra;
    // Created on first read; a set replaces it. Either way the totals'
    // DPMovimentacao is linked back (weakly) to this movement.
    std::shared_ptr<cDPNotasFiscais> DPNotas() const;
    void DPNotas(std::shared_ptr<cDPNotasFiscais> notas);
    // cDPParametrosCalculo by group and switch ("103").
    prop::CriadoNaLeitura<rt::Collection> PararametrosCalculo;

    // Link the item back to this movement and file it under its product
    // code, its Identificador, or its product code "_" Ordem. A duplicate
    // key (457) reaches the caller.
    void AdicioneItemMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao);
    void AdicioneItemMovimentacaoPeloIdentificador(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao);
    void AdicioneItemMovimentacaoDuplicidadeGrade(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao);
    // Removes the entry under the item's product code (5 to the caller when
    // there is none) and unlinks the item from this movement.
    void RemoveItemMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& ItemMovimentacao);
    // A repeated number of days or key is reported; the child is not added.
    void AdicioneItemPrazos(const std::shared_ptr<cDPPrazos>& cDPPrazo);
    void AdicioneParametrosCalculo(const std::shared_ptr<cDPParametrosCalculo>& cDPParametrosCalculo);
    // The switch's Valor as a byte, or the integer 0 when there is no such switch.
    rt::Variant ObtenhaValorParamCalculo(eTipoTributo tipoTributo, eTipoParametroCalculo TipoParamCalculo);
    // The first item whose product code equals the text exactly (case counts).
    std::shared_ptr<cDPItemMovimentacao> ObtenhaItemPeloCodigoDoProduto(const std::string& strCodigoProduto);
    bool VerificaProdutosTemControleLote();
    bool VerificaseHouveLancLotes();

    // Sums over the items, exact to the ten-thousandth, rounded once to
    // cents half to even. A failure returns the unrounded partial sum.
    rt::Currency ObtemTotalProdutos();
    rt::Currency ObtemTotalQuantidade();
    rt::Currency ObtemTotalDespesasAcessorias();
    rt::Currency ObtemTotalPeso();
    rt::Currency ObtemTotalICMS();
    rt::Currency ObtemTotalBCICMS();
    rt::Currency ObtemTotalICMSSubst();
    rt::Currency ObtemTotalBCICMSSubst();
    rt::Currency ObtemTotalIPI();

    // Runs the incoming-invoice calculation on every item, in order; an
    // error inside one item stops there. Always Empty.
    rt::Variant RecalculaTodosItens(uint8_t bytTipoCalculoCusto);

private:
    std::shared_ptr<cDPMovimentacao> EuMesmo() const;
    void AdicioneItem(const std::shared_ptr<cDPItemMovimentacao>& item, const std::string& chave);
    template <class Valor>
    rt::Currency SomaItens(const char* origem, Valor valor);
    rt::Currency SomaTributo(const char* origem, eTipoTributo tipo);

    mutable std::shared_ptr<cDPNotasFiscais> notas_;
};
