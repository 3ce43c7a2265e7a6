#pragma once
// The stock position report: every product that passes the filter with its
// recorded stock, optionally set against what the stock processing of the
// movements gives for today, with its lots, stock-address balances and
// traceability records; plain or grouped by supplier, product group or
// brand. Nothing is written by the report itself; the movement analysis
// runs the stock processing, which only locks the stock table.

#include <mappers/relatorios/estoque/cMapRelatorioEstoque.h>

#include <domain/interfaces/cIMapRelatorioPosicaoEstoque.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class cDPFiltrosEstoque;
class cDPPosicaoEstoqueAgrupador;
class cDPPosicaoEstoqueItem;
class cIMapEstoque;

class cMapRelatorioPosicaoEstoque : public cMapRelatorioEstoque, public cIMapRelatorioPosicaoEstoque {
public:
    cMapRelatorioPosicaoEstoque() : cMapRelatorioEstoque("cMapRelatorioPosicaoEstoque") {}

    // The items ("Nenhum") or the groups that got an item, keyed "1", "2", …;
    // nothing after a failure of the grouping or detail query.
    std::shared_ptr<rt::Collection> ObterItensPosicaoEstoque(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) override;
    // The same rows made as the layout reads them, from one cursor of their
    // own: the items, or the groups in the grouping's order with their items
    // (the groups' counts and totals summed by the server over the same
    // statement). The items without a difference, when only those with one
    // are asked for, are left out by the statement itself, so the count is
    // known before the first row.
    std::shared_ptr<LinhasRelatorio> ObterLinhasPosicaoEstoque(std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) override;

protected:
    // The stock processing of the movement analysis, a new one per call.
    virtual std::shared_ptr<cIMapEstoque> CriaProcessamentoEstoque();

private:
    std::shared_ptr<rt::Collection> ObterItensAgrupadores(const cDPFiltrosEstoque& filtro);
    // The items of one group (added to it, with its totals) or of none.
    // With the analysis and no quantities handed in, they are read here.
    std::shared_ptr<rt::Collection> ObterItensDetalhados(const cDPFiltrosEstoque& filtro,
                                                         cDPPosicaoEstoqueAgrupador* grupo,
                                                         std::shared_ptr<rt::Collection> quantidades);
    // The processed quantities of the company's products, keyed by product
    // code: the stock processing run for today (from the last inventory,
    // nothing written to the stock table). Nothing when they could not be
    // read at all.
    std::shared_ptr<rt::Collection> ObterQuantidadeMovimentacao(int32_t empresa);
    // The same quantities as (code, quantity) in the processing's order, the
    // first of each code as the collection keeps it.
    using Quantidades = std::vector<std::pair<std::string, double>>;
    std::shared_ptr<Quantidades> QuantidadesProcessadas(int32_t empresa);
    std::string ObterSQLDetalhes(const cDPFiltrosEstoque& filtro, const cDPPosicaoEstoqueAgrupador* grupo);
    // One item of the detail query's row (its addresses, traces and batches
    // read on the shared connection); nothing for one without the difference
    // asked for.
    rt::ObjectPtr ItemDaLinha(ado::Recordset& linha, const cDPFiltrosEstoque& filtro,
                              cDPPosicaoEstoqueAgrupador* grupo, const std::shared_ptr<rt::Collection>& quantidades);
    // The item of a streamed row, whose statement gives its movement
    // (movimentacao) and has left out what the filter leaves out.
    rt::ObjectPtr ItemDoCursor(ado::Recordset& linha, const cDPFiltrosEstoque& filtro);
    // Code, texts, stock and the sub-records of the row's product.
    std::shared_ptr<cDPPosicaoEstoqueItem> ProdutoDaLinha(ado::Recordset& linha, const cDPFiltrosEstoque& filtro);
    std::shared_ptr<rt::Collection> ObterLotes(const std::string& codigoProduto);
    std::shared_ptr<rt::Collection> ObterEnderecosEstoque(const std::string& empresa, const std::string& codigoProduto);
    std::shared_ptr<rt::Collection> ObterRastreabilidades(const std::string& codigoProduto);
};
