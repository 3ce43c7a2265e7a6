#pragma once
// The stock value report: every product that passes the filter with its
// quantity (recorded, in transit, or net of the transit), unit cost, unit
// price and both totals, plain or grouped as the stock position is, with
// its stock-address balances valued at each address's price lists. It
// never runs the stock processing.

#include <mappers/relatorios/estoque/cMapRelatorioEstoque.h>

#include <domain/interfaces/cIMapRelatorioEstoqueFinanceiro.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cDPEstoqueFinanceiroAgrupador;
class cDPEstoqueFinanceiroItem;
class cDPFiltrosEstoque;

class cMapRelatorioEstoqueFinanceiro : public cMapRelatorioEstoque, public cIMapRelatorioEstoqueFinanceiro {
public:
    cMapRelatorioEstoqueFinanceiro() : cMapRelatorioEstoque("cMapRelatorioEstoqueFinanceiro") {}

    // The items ("Nenhum") or the groups that got an item, keyed "1", "2", …;
    // nothing after a failed query or for a cost or value word it does not
    // know.
    std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) override;
    // The same rows made as the layout reads them, from one cursor of their
    // own: the items, or the groups in the grouping's order with their items
    // (the groups' totals summed by the server over the same statement).
    std::shared_ptr<LinhasRelatorio> ObterLinhasEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) override;

private:
    std::shared_ptr<rt::Collection> ObterItensAgrupadores(const cDPFiltrosEstoque& filtro);
    std::shared_ptr<rt::Collection> ObterItensDetalhados(const cDPFiltrosEstoque& filtro,
                                                         cDPEstoqueFinanceiroAgrupador* grupo);
    std::string ObterSQLDetalhes(const cDPFiltrosEstoque& filtro, const cDPEstoqueFinanceiroAgrupador* grupo);
    // The detail query's columns; "" for a cost or value word it does not
    // know.
    std::string ColunasDetalhe(const cDPFiltrosEstoque& filtro);
    // The item of a detail row, its address balances read on the shared
    // connection when the filter asks for them.
    std::shared_ptr<cDPEstoqueFinanceiroItem> ItemDaLinha(ado::Recordset& linha, const cDPFiltrosEstoque& filtro);
    // The column expressions; "" for a word they do not know.
    std::string ObterCampoQuantidade(const cDPFiltrosEstoque& filtro);
    std::string ObterCampoCusto(const cDPFiltrosEstoque& filtro);
    std::string ObterCampoValor(const cDPFiltrosEstoque& filtro);
    // The product's address balances, each with the unit value the word
    // names (a list price of the address, or the product's cost).
    std::shared_ptr<rt::Collection> ObterEnderecosEstoque(const std::string& empresa, const std::string& strTipoValor,
                                                          const std::string& codigoProduto);
};
