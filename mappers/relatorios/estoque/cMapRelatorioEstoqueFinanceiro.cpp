/*
 * Values the stock: for each product row it works out a quantity, a unit cost, a unit price and
 * the totals, and hands them over either as a filled collection or as rows read from a cursor on
 * demand. Both ways take their columns from ColunasDetalhe and make their items in ItemDaLinha, so
 * an alias changed in one must change in the other. The collection way adds up the group totals in
 * memory while it reads; the cursor way has the server sum them. An unknown cost or value word
 * empties the column list, and no detail statement is built.
 */
#include <mappers/relatorios/estoque/cMapRelatorioEstoqueFinanceiro.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapRelatorioEstoqueFinanceiro, "Jarnel.cMapRelatorioEstoqueFinanceiro");

// Only the exact word Nenhum gives the plain list. Every other value goes the grouped way, where
// Agrupa receives the whole filter.
std::shared_ptr<rt::Collection> cMapRelatorioEstoqueFinanceiro::ObterItensEstoqueFinanceiro(
    std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
    return Protege("ObterItensEstoqueFinanceiro", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const cDPFiltrosEstoque& filtro = prop::Definido(DPFiltros);
                       if (filtro.Agrupador == "Nenhum") return ObterItensDetalhados(filtro, nullptr);
                       return ObterItensAgrupadores(filtro);
                   });
}

// Each group handed to the callback costs a detail query of its own. The callback answers with the
// number of items, or with -1 when the reading gave no collection, which keeps a failure apart
// from the 0 of an empty group.
std::shared_ptr<rt::Collection> cMapRelatorioEstoqueFinanceiro::ObterItensAgrupadores(const cDPFiltrosEstoque& filtro) {
    return Agrupa<cDPEstoqueFinanceiroAgrupador>(filtro, [&](cDPEstoqueFinanceiroAgrupador& grupo) -> int32_t {
        auto itens = ObterItensDetalhados(filtro, &grupo);
        return itens ? itens->Count() : -1;
    });
}

// Gives an SQL expression, not a number. The brackets around the difference matter because
// ColunasDetalhe multiplies the text by the price: with 10 recorded, 3 in transit and a price of
// 4, they give 7 * 4 = 28, where the bare text would give 10 - 3 * 4 = -2.
std::string cMapRelatorioEstoqueFinanceiro::ObterCampoQuantidade(const cDPFiltrosEstoque& filtro) {
    return Protege("ObterCampoQuantidade", std::string(), [&]() -> std::string {
        // Both flags: the net quantity.
        if (filtro.MostarQtdTransito) return "(EST.quantidade - EST.qtde_transito)";
        // Reached only when the net quantity was not asked for, so the order of the two tests
        // decides what a filter with both flags gets.
        if (filtro.ApenasQtdTransito) return "EST.qtde_transito";
        return "EST.quantidade";
    });
}

// The empty text for an unknown word is what ColunasDetalhe tests for. A default column here would
// value the stock at a cost that the filter did not name.
std::string cMapRelatorioEstoqueFinanceiro::ObterCampoCusto(const cDPFiltrosEstoque& filtro) {
    return Protege("ObterCampoCusto", std::string(), [&]() -> std::string {
        if (filtro.TipoCusto == "Custo") return "PRO.custo";
        // The comparison is byte by byte, so the accented word matches only if the filter's text
        // has the same encoding as this literal.
        if (filtro.TipoCusto == "Custo Médio") return "PRO.custo_medio";
        return {};
    });
}

// This is the price on the product record. The addresses of the same item are valued from price
// lists in ObterEnderecosEstoque, so the two can differ for one product.
std::string cMapRelatorioEstoqueFinanceiro::ObterCampoValor(const cDPFiltrosEstoque& filtro) {
    return Protege("ObterCampoValor", std::string(), [&]() -> std::string {
        if (filtro.TipoValor == "Varejo") return "PRO.preco_varejo";
        if (filtro.TipoValor == "Atacado") return "PRO.preco_atacado";
        return {};
    });
}

// The aliases quantidade, custo, vlrunitario and vlrtotal are a contract: ItemDaLinha reads the
// row by these names, and the sums in ObterLinhasEstoqueFinanceiro are written over them.
std::string cMapRelatorioEstoqueFinanceiro::ColunasDetalhe(const cDPFiltrosEstoque& filtro) {
    const std::string quantidade = ObterCampoQuantidade(filtro), custo = ObterCampoCusto(filtro),
                      valor = ObterCampoValor(filtro);
    // All three expressions must be there before the text is joined, since a missing one would
    // leave a gap in the SELECT list.
    if (quantidade.empty() || custo.empty() || valor.empty()) return {};
    // The quantity expression appears twice because a SELECT list cannot use its own alias:
    // vlrtotal repeats it instead of naming quantidade. The total cost has no column here and is
    // worked out per item.
    return "PRO.codigo, PRO.descricao, PRO.unidade, " + quantidade + " AS quantidade, " + custo + " AS custo, " +
           valor + " AS vlrunitario, " + quantidade + " * " + valor + " AS vlrtotal";
}

// The group serves only for its code, which narrows the statement to that group; null leaves the
// statement ungrouped.
std::string cMapRelatorioEstoqueFinanceiro::ObterSQLDetalhes(const cDPFiltrosEstoque& filtro,
                                                             const cDPEstoqueFinanceiroAgrupador* grupo) {
    return Protege("ObterSQLDetalhes", std::string(), [&]() -> std::string {
        const std::string colunas = ColunasDetalhe(filtro);
        // Without this test the text would run from SELECT straight into the body of the query,
        // with no columns between them.
        if (colunas.empty()) return {};
        return "SELECT " + colunas + CorpoDetalhe(filtro, grupo ? &grupo->Codigo : nullptr);
    });
}

std::shared_ptr<cDPEstoqueFinanceiroItem> cMapRelatorioEstoqueFinanceiro::ItemDaLinha(ado::Recordset& linha,
                                                                                     const cDPFiltrosEstoque& filtro) {
    auto item = std::make_shared<cDPEstoqueFinanceiroItem>();
    item->Codigo = campo::Texto(linha, "codigo");
    item->Descricao = campo::Texto(linha, "descricao");
    item->Unidade = campo::Texto(linha, "unidade");
    // This costs one more query per product. A null answer leaves Enderecos as the item was built,
    // so the product still appears in the report without its balances.
    if (filtro.EnderecoEstoque)
        if (auto enderecos = ObterEnderecosEstoque(filtro.Empresa(), filtro.TipoValor, item->Codigo))
            item->Enderecos = enderecos;
    item->Qtd = campo::Duplo(linha, "quantidade");
    item->CustoUnitario = campo::Duplo(linha, "custo");
    item->VlrUnitario = campo::Duplo(linha, "vlrunitario");
    item->VlrTotal = campo::Duplo(linha, "vlrtotal");
    // Multiplied here from the two values just read, so both assignments must come first. A
    // quantity of 7 at a unit cost of 2.5 gives 17.5.
    item->CustoTotal = item->Qtd * item->CustoUnitario;
    return item;
}

std::shared_ptr<rt::Collection> cMapRelatorioEstoqueFinanceiro::ObterItensDetalhados(const cDPFiltrosEstoque& filtro,
                                                                                      cDPEstoqueFinanceiroAgrupador* grupo) {
    return Protege("ObterItensDetalhados", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // With a group, its own Itens collection is passed as the one to fill;
                       // without one, a new collection is made for the plain list.
                       return ItensDasLinhas(
                           ObterSQLDetalhes(filtro, grupo), grupo ? grupo->Itens : std::make_shared<rt::Collection>(),
                           [&](ado::Recordset& linha) -> rt::ObjectPtr {
                               auto item = ItemDaLinha(linha, filtro);
                               // The totals grow by addition as the rows pass, so a group must be
                               // read just once or its sums would double. The two unit totals add
                               // the unit figures as they are, unweighted by quantity.
                               if (grupo) {
                                   grupo->QtdTotal += item->Qtd;
                                   grupo->CustoUnitarioTotal += item->CustoUnitario;
                                   grupo->CustoGeralTotal += item->CustoTotal;
                                   grupo->VlrUnitarioTotal += item->VlrUnitario;
                                   grupo->VlrTotalGeral += item->VlrTotal;
                               }
                               return item;
                           });
                   });
}

// Builds the statement now but leaves the reading of rows to the object it returns. A missing
// filter is passed to the interface's own implementation, before anything here dereferences it.
std::shared_ptr<LinhasRelatorio> cMapRelatorioEstoqueFinanceiro::ObterLinhasEstoqueFinanceiro(
    std::shared_ptr<cDPFiltrosEstoque>& DPFiltros) {
    if (!DPFiltros) return cIMapRelatorioEstoqueFinanceiro::ObterLinhasEstoqueFinanceiro(DPFiltros);
    return Protege("ObterItensEstoqueFinanceiro", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       // The pointer is copied because the row maker below outlives this call. The
                       // filter object itself stays shared: a later change to EnderecoEstoque
                       // would still reach ItemDaLinha, while the statement text is already fixed.
                       const auto filtro = DPFiltros;
                       const std::string colunas = ColunasDetalhe(*filtro);
                       if (colunas.empty()) return nullptr;
                       // A mapper of its own makes the items: this one may be gone by then.
                       auto mapa = std::make_shared<cMapRelatorioEstoqueFinanceiro>();
                       // The captures hold shared ownership of the mapper and the filter for as
                       // long as the rows object keeps this function.
                       auto item = [mapa, filtro](ado::Recordset& rs) -> rt::ObjectPtr {
                           return mapa->ItemDaLinha(rs, *filtro);
                       };
                       if (filtro->Agrupador == "Nenhum")
                           return std::make_shared<LinhasEmCursor>("SELECT " + colunas + CorpoDetalhe(*filtro, nullptr),
                                                                   item);
                       // The group's totals as its items add them up, a
                       // missing number counted as 0.
                       return GruposEmFluxo(
                           *filtro, colunas, {}, {},
                           {"sum(COALESCE(quantidade, 0))", "sum(COALESCE(custo, 0))",
                            "sum(COALESCE(quantidade, 0) * COALESCE(custo, 0))", "sum(COALESCE(vlrunitario, 0))",
                            "sum(COALESCE(vlrtotal, 0))"},
                           item, [](const GrupoDaLinha& g, std::shared_ptr<LinhasRelatorio> itens) -> rt::ObjectPtr {
                               // The group is complete in its totals before its items are read,
                               // unlike the collection way, where the totals exist only after the
                               // last item.
                               auto grupo = std::make_shared<cDPEstoqueFinanceiroAgrupador>();
                               grupo->Codigo = g.codigo;
                               grupo->Descricao = g.descricao;
                               // The positions follow the order of the sum expressions above, so
                               // the two lists must change together. Items with quantities 2 and 3
                               // and costs 10 and 4 give 5, then 14, then 2 * 10 + 3 * 4 = 32 for
                               // the total cost, not 5 * 14.
                               grupo->QtdTotal = g.somas[0];
                               grupo->CustoUnitarioTotal = g.somas[1];
                               grupo->CustoGeralTotal = g.somas[2];
                               grupo->VlrUnitarioTotal = g.somas[3];
                               grupo->VlrTotalGeral = g.somas[4];
                               // The items stay a stream in Linhas; Itens is not filled on this
                               // way.
                               grupo->Linhas = std::move(itens);
                               return grupo;
                           });
                   });
}

// Reads in one statement both the addresses whose lists price the product and those without such a
// price, then picks a single value column for each row.
std::shared_ptr<rt::Collection> cMapRelatorioEstoqueFinanceiro::ObterEnderecosEstoque(const std::string& empresa,
                                                                                       const std::string& strTipoValor,
                                                                                       const std::string& codigoProduto) {
    return Protege("ObterEnderecosEstoque", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // Quoted once and placed in both halves of the union, so that they select
                       // the same product.
                       const std::string produto = cUtlGeral::TextoCitado(codigoProduto);
                       // The price lists that hold the product, by the addresses
                       // they are linked to: an address on two such lists gives
                       // two rows; an address on none gives one row without
                       // list prices.
                       const std::string listas =
                           " FROM tb_ligacao_listaprecos LLP INNER JOIN tb_lista_precos LP ON LP.pk_lista_precos = "
                           "LLP.fk_listaprecos INNER JOIN tb_preco_produto_lista PPL ON PPL.fk_lista_precos = "
                           "LP.pk_lista_precos AND PPL.fk_produto = EES.fk_produto";
                       // Both halves start from these joins. The alias EES must keep its name,
                       // because the list joins and the NOT EXISTS test refer to it.
                       const std::string saldos =
                           " FROM tb_endereco_estoque_saldo EES INNER JOIN tb_endereco_estoque EE ON "
                           "EE.pk_endereco_estoque = EES.fk_endereco_estoque INNER JOIN produto PRO ON PRO.codigo = "
                           "EES.fk_produto";
                       // The balances of the report's store.
                       const std::string daLoja = " AND EES.fk_empresa = " + relatorios::Inteiro(empresa);
                       // UNION ALL keeps two equal rows, which arise when two lists of one address
                       // hold the same prices; a plain UNION would merge them. An address whose
                       // lists do not hold this product falls into the second half, with 0 for
                       // both list prices but with the product's costs.
                       auto linhas = Linhas(
                           "(SELECT EE.pk_endereco_estoque, EE.descricao, EES.quantidade, PPL.val_preco_varejo, "
                           "PPL.val_preco_atacado, PRO.custo, PRO.custo_medio" + saldos +
                           " INNER JOIN tb_ligacao_listaprecos LLP ON LLP.fk_endereco_estoque = EES.fk_endereco_estoque "
                           "INNER JOIN tb_lista_precos LP ON LP.pk_lista_precos = LLP.fk_listaprecos INNER JOIN "
                           "tb_preco_produto_lista PPL ON PPL.fk_lista_precos = LP.pk_lista_precos AND PPL.fk_produto = "
                           "EES.fk_produto WHERE EES.fk_produto = " + produto + daLoja +
                           " ORDER BY EE.pk_endereco_estoque, LP.pk_lista_precos) UNION ALL "
                           "(SELECT EE.pk_endereco_estoque, EE.descricao, EES.quantidade, 0, 0, PRO.custo, "
                           "PRO.custo_medio" + saldos + " WHERE EES.fk_produto = " + produto + daLoja +
                           " AND NOT EXISTS (SELECT 1" + listas +
                           " WHERE LLP.fk_endereco_estoque = EES.fk_endereco_estoque) ORDER BY EE.pk_endereco_estoque)");
                       if (!linhas) return nullptr;
                       // The names come from the first half of the union, which also names the
                       // bare zeros of the second. A word outside these four gives null, and the
                       // column is then not read.
                       const char* coluna = strTipoValor == "Varejo"        ? "val_preco_varejo"
                                            : strTipoValor == "Atacado"     ? "val_preco_atacado"
                                            : strTipoValor == "Custo"       ? "custo"
                                            : strTipoValor == "Custo Médio" ? "custo_medio"
                                                                            : nullptr;
                       return ColecaoPorPosicao(*linhas, [&](ado::Recordset& rs) -> rt::ObjectPtr {
                           auto saldo = std::make_shared<cDPSaldoEnderecoEstoque>();
                           saldo->CodigoEnderecoEstoque = campo::Longo(rs, "pk_endereco_estoque");
                           saldo->DescricaoEnderecoEstoque = campo::Texto(rs, "descricao");
                           saldo->Saldo = campo::Duplo(rs, "quantidade");
                           // For an unknown word the balance is still returned, with
                           // ValorFinanceiro as the object was built.
                           if (coluna) saldo->ValorFinanceiro = campo::Duplo(rs, coluna);
                           return saldo;
                       });
                   });
}
