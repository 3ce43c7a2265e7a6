/*
 * Turns a period's sales and returns into a tree of totals: the references and the filter become
 * SQL text, each result row becomes an item, and the rows of a level add up to its totals. Levels
 * are numbered from the inside out, so 1 is the primary reference and the outermost level is 2 or
 * 3 when there are enclosing ones. While walking an outer level, the code of the current row is
 * written into the shared references object, and the statement of the next inner level reads it
 * from there as a condition. That makes the order fixed: write the code, then build the inner
 * level. A single level can instead be handed over as a stream of items, with its totals growing
 * as they are read.
 */
#include <mappers/relatorios/analise/cMapAnaliseVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVendas.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cMapAnaliseVendas, "Jarnel.cMapAnaliseVendas");

namespace {

// The columns of one reference word on one side (sale or return).
struct Coluna {
    // codigo and descricao go into the select list, agrupamento into the GROUP BY, and condicao is
    // the column compared with the code of an enclosing group. They can differ: for a supplier the
    // selected code is a CASE expression while the condition uses the plain column.
    std::string codigo, descricao, agrupamento, condicao;
    bool texto = false;  // the chosen code compared as a text (the product)
};

// The supplier of a product is its principal one; a product without one,
// or whose supplier has no company name, is 0 "SEM FORNECEDOR".
Coluna Fornecedor(const std::string& fo) {
    // COALESCE makes a null name, as the left join leaves when no supplier matches, fail the test
    // just as an empty one does. Code and description share this one test, so 0 and its text
    // appear together.
    const std::string comNome = "COALESCE(" + fo + ".razao_social, '') <> ''";
    return {"CASE WHEN " + comNome + " THEN " + fo + ".codigo ELSE 0 END",
            "CASE WHEN " + comNome + " THEN " + fo + ".razao_social ELSE 'SEM FORNECEDOR' END",
            fo + ".codigo, " + fo + ".nome_fantasia, " + fo + ".razao_social", fo + ".codigo"};
}

// The aliases chosen here must be those that ObterTabelas declares for the same side. A new
// reference word needs its columns here and, if it brings a table, a join on both sides.
Coluna DaReferencia(const std::string& referencia, bool devolucao) {
    const std::string mc = devolucao ? "mcnfd" : "mcnfs", cli = devolucao ? "clid" : "cli",
                      cp = devolucao ? "cpd" : "cp", pro = devolucao ? "prod" : "pro", fo = devolucao ? "fod" : "fo";
    if (referencia == "Cliente")
        return {cli + ".codigo", cli + ".razao_social", cli + ".codigo, " + cli + ".nome_fantasia", cli + ".codigo"};
    if (referencia == "Fornecedor") return Fornecedor(fo);
    if (referencia == "Produto")
        return {pro + ".codigo", pro + ".descricao", pro + ".codigo, " + pro + ".descricao", pro + ".codigo", true};
    // Code and name come from the document header, not from a joined table. As the outer statement
    // groups by both, a code stored with two different names gives two rows.
    if (referencia == "Vendedor")
        return {mc + ".codigo_do_vendedor", mc + ".nome_do_vendedor",
                mc + ".codigo_do_vendedor, " + mc + ".nome_do_vendedor", mc + ".codigo_do_vendedor"};
    if (referencia == "Condição de Pagamento")
        return {cp + ".codigo", cp + ".descricao", cp + ".codigo, " + cp + ".descricao", cp + ".codigo"};
    // Both sides use the same alias here, which does not clash because the sale and the return are
    // separate SELECTs joined by a UNION.
    if (referencia == "Grupo de Apresentação")
        return {"tga.pk_grupo_apresentacao", "tga.nome_grupo_apresentacao",
                "tga.pk_grupo_apresentacao, tga.nome_grupo_apresentacao", "tga.pk_grupo_apresentacao"};
    // An empty word ends here too. The raise is caught by ObterSQL, which then gives an empty
    // statement.
    rt::Raise(rt::errnum::InvalidProcedureCall, "Referência desconhecida: " + referencia);
}

// All three references are looked at, not just the one of the level being built, so the levels of
// one analysis count in the same unit. With products under clients, the client level also shows
// quantities and not documents.
bool TemProduto(const cDPAnaliseVendasReferencias& refs) {
    return refs.ReferenciaPrimaria == "Produto" || refs.ReferenciaSecundaria == "Produto" ||
           refs.ReferenciaTerciaria == "Produto";
}

// The sums of one row of the outer statement.
struct Somas {
    double qtdVenda, qtdVendida, bruto, custo, desc, qtdDevolvida, brutoDev, custoDev, descDev;
    bool semDevolucao;  // vlr_bruto_dev is null
    explicit Somas(ado::Recordset& rs)
        : qtdVenda(campo::Duplo(rs, "qtd_venda")),
          qtdVendida(campo::Duplo(rs, "qtd_vendida")),
          bruto(campo::Duplo(rs, "vlr_bruto")),
          custo(campo::Duplo(rs, "vlr_custo")),
          desc(campo::Duplo(rs, "vlr_desc")),
          qtdDevolvida(campo::Duplo(rs, "qtd_devolvida")),
          brutoDev(campo::Duplo(rs, "vlr_bruto_dev")),
          custoDev(campo::Duplo(rs, "vlr_custo_dev")),
          descDev(campo::Duplo(rs, "vlr_desc_dev")),
          semDevolucao(rs("vlr_bruto_dev").IsNull()) {}
    // What was given back: the returned gross value (its discount comes off
    // the discounts, once).
    double ValorDevolvido() const { return semDevolucao ? 0.0 : brutoDev; }

    // The row's figures, net of its returns when they are included;
    // QtdVenda is the quantity sold when an analysis level is the product,
    // else the number of sale documents.
    struct Figuras {
        // The zero defaults are what a row shows for its returns when they are not included.
        double qtdVenda = 0, qtdDev = 0, valorDev = 0, bruto = 0, desc = 0, custo = 0;
    };
    // Example with returns: gross 1000, discount 100 and cost 600, less a return of 200, 20 and
    // 120, give 800, 80 and 480. The sold quantity is not reduced: 10 sold and 2 returned stay as
    // 10 and 2 in separate fields.
    Figuras Liquidas(bool quantidades, bool devolucoes) const {
        Figuras f;
        f.qtdVenda = quantidades ? qtdVendida : qtdVenda;
        if (!devolucoes) {
            f.bruto = bruto;
            f.desc = desc;
            f.custo = custo;
            return f;
        }
        f.qtdDev = qtdDevolvida;
        f.valorDev = ValorDevolvido();
        f.bruto = bruto - f.valorDev;
        f.desc = desc - descDev;
        f.custo = custo - custoDev;
        return f;
    }
};

// Used for the outer levels, whose sums come from their own rows. Only plain amounts are added;
// net value, profit and percentages cannot be built up row by row here and are left to
// TotaisDerivados.
void Soma(cDPAnaliseVendasNivel& nivel, const Somas::Figuras& f) {
    nivel.QtdVendaTotal += f.qtdVenda;
    nivel.QtdDevTotal += f.qtdDev;
    nivel.VlrBrutoTotal += f.bruto;
    nivel.VlrDescTotal += f.desc;
    nivel.CustoTotal += f.custo;
}

void CodigoEDescricao(ado::Recordset& rs, cDPAnaliseVendasNivelItem& item) {
    // A null code becomes the text "0", so that the item has a usable code which can also be
    // written into the references as a condition for the inner level.
    item.Codigo = rs("codigo").IsNull() ? std::string("0") : campo::Texto(rs, "codigo");
    item.Descricao = rs("descricao").IsNull() ? std::string("NÃO INFORMADO") : campo::Texto(rs, "descricao");
}

// An item of the innermost level from its row.
std::shared_ptr<cDPAnaliseVendasNivelItem> ItemDoNivel(ado::Recordset& rs, bool quantidades, bool devolucoes) {
    // The figures arrive already net of returns, and the rest derives from them in order: gross
    // 800 less discount 80 is a net value of 720, and less cost 480 a profit of 240. The discount
    // percentage is taken on the gross value, the profit percentage on the net value.
    const auto f = Somas(rs).Liquidas(quantidades, devolucoes);
    auto item = std::make_shared<cDPAnaliseVendasNivelItem>();
    CodigoEDescricao(rs, *item);
    item->QtdVenda = f.qtdVenda;
    item->QtdDev = f.qtdDev;
    item->ValorDev = f.valorDev;
    item->VlrBruto = f.bruto;
    item->VlrDesc = f.desc;
    item->VlrLiquido = item->VlrBruto - item->VlrDesc;
    item->Custo = f.custo;
    item->VlrLucro = item->VlrLiquido - item->Custo;
    // With returns the amounts can drop below zero, for instance when a return issued in the
    // period belongs to an earlier sale; the two modes therefore treat the percentages
    // differently.
    if (devolucoes) {
        // Only a discount and a profit have a percentage: a loss leaves it 0.
        if (item->VlrDesc > 0) item->PercDesc = relatorios::Percentual(item->VlrDesc, item->VlrBruto);
        if (item->VlrLucro > 0) item->PercLucro = relatorios::Percentual(item->VlrLucro, item->VlrLiquido);
    } else {
        item->PercDesc = relatorios::Percentual(item->VlrDesc, item->VlrBruto);
        item->PercLucro = relatorios::Percentual(item->VlrLucro, item->VlrLiquido);  // negative for a loss
    }
    return item;
}

// An innermost item's figures into its level's sums.
void Soma(cDPAnaliseVendasNivel& nivel, const cDPAnaliseVendasNivelItem& item) {
    // The item already holds net figures, so nothing is subtracted again. This overload and the
    // one taking Figuras must feed the same totals, or the streamed and single levels would add up
    // differently from the outer ones.
    nivel.QtdVendaTotal += item.QtdVenda;
    nivel.QtdDevTotal += item.QtdDev;
    nivel.VlrBrutoTotal += item.VlrBruto;
    nivel.VlrDescTotal += item.VlrDesc;
    nivel.CustoTotal += item.Custo;
}

// The derived totals of a level, after its last row, only over a positive
// gross value.
void TotaisDerivados(cDPAnaliseVendasNivel& nivel) {
    // On a gross value of zero or less the derived fields keep whatever they held, so a caller
    // that runs this more than once on a level must clear them first.
    if (nivel.VlrBrutoTotal <= 0) return;
    // Percentages come from the sums, not from the average of the items: discounts of 10 on 100
    // and 450 on 900 make 460 on 1000, not the mean of the two rates. Net value has to be set
    // before profit, and profit before its percentage.
    nivel.PercDescTotal = relatorios::Percentual(nivel.VlrDescTotal, nivel.VlrBrutoTotal);
    nivel.VlrLiquidoTotal = nivel.VlrBrutoTotal - nivel.VlrDescTotal;
    nivel.VlrLucroTotal = nivel.VlrLiquidoTotal - nivel.CustoTotal;
    nivel.PercLucroTotal = relatorios::Percentual(nivel.VlrLucroTotal, nivel.VlrLiquidoTotal);
}

}  // namespace

std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::ObterRegistrosAnaliseVendas(
    std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias, std::shared_ptr<cDPFiltrosVendas>& DPFiltros) {
    return Protege("ObterRegistrosAnaliseVendas", std::shared_ptr<cDPAnaliseVendasNivel>(),
                   [&]() -> std::shared_ptr<cDPAnaliseVendasNivel> {
                       // A period that is no date refuses the whole analysis.
                       relatorios::DataDoFiltro(DPFiltros->DataInicial);
                       // The converted text is dropped here, as the conditions convert the dates
                       // again. Calling it now makes a bad date fail the analysis before any
                       // statement is built or run.
                       relatorios::DataDoFiltro(DPFiltros->DataFinal);
                       auto& refs = *dpReferencias;
                       // The secondary reference is tested first, so a tertiary one given without
                       // a secondary still yields a single level.
                       if (refs.ReferenciaSecundaria.empty()) return ObterRegistrosUmNivel(refs, *DPFiltros);
                       if (!refs.ReferenciaTerciaria.empty()) return ObterRegistrosTresNiveis(refs, *DPFiltros);
                       return ObterRegistrosDoisNiveis(refs, *DPFiltros);
                   });
}

std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::ObterNivelEmFluxoAnaliseVendas(
    std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias, std::shared_ptr<cDPFiltrosVendas>& DPFiltros) {
    // Only a single level can be streamed; the others need the complete tree, because each outer
    // row has an inner level hanging from it.
    if (!dpReferencias || !DPFiltros || !dpReferencias->ReferenciaSecundaria.empty())
        return ObterRegistrosAnaliseVendas(dpReferencias, DPFiltros);
    return Protege("ObterRegistrosAnaliseVendas", std::shared_ptr<cDPAnaliseVendasNivel>(),
                   [&]() -> std::shared_ptr<cDPAnaliseVendasNivel> {
                       relatorios::DataDoFiltro(DPFiltros->DataInicial);
                       relatorios::DataDoFiltro(DPFiltros->DataFinal);
                       // The statement text and the two flags below are fixed now, while the rows
                       // are read later. Changing the filter object after this call does not alter
                       // the stream.
                       const std::string sql = ObterSQL(*dpReferencias, *DPFiltros, 1);
                       if (sql.empty()) return nullptr;  // reported
                       const bool quantidades = TemProduto(*dpReferencias), devolucoes = DPFiltros->IncluirDevolucoes;
                       auto nivel = std::make_shared<cDPAnaliseVendasNivel>();
                       // An item reads nothing but its row: made on the cursor's
                       // thread a block ahead; summed as it is handed, in order.
                       auto item = [quantidades, devolucoes](ado::Recordset& rs) -> rt::ObjectPtr {
                           // The flags are captured by value because this function outlives the
                           // method that made it.
                           return ItemDoNivel(rs, quantidades, devolucoes);
                       };
                       // The level owns Linhas, which holds the delivery function. A strong
                       // pointer back to the level would form a cycle and neither would be freed.
                       std::weak_ptr<cDPAnaliseVendasNivel> somas = nivel;
                       auto entrega = [somas](const rt::ObjectPtr& feito) {
                           auto n = somas.lock();
                           auto i = std::dynamic_pointer_cast<cDPAnaliseVendasNivelItem>(feito);
                           // Once the level is gone there are no totals left to update, so the
                           // item is simply not summed.
                           if (!n || !i) return;
                           Soma(*n, *i);
                           // As the whole level's would be were this the last item.
                           n->PercDescTotal = n->VlrLiquidoTotal = n->VlrLucroTotal = n->PercLucroTotal = 0;
                           // The zeroing just before is needed because this returns early on a
                           // gross total that is not positive. If the total goes from 100 to 0
                           // after an item of -100, the net value and profit of the earlier 100
                           // would otherwise remain.
                           TotaisDerivados(*n);
                       };
                       // The totals of the returned level are partial until the last item has been
                       // handed over; a reader that wants the final line must take it after the
                       // rows.
                       nivel->Linhas = std::make_shared<LinhasEmCursor>(sql, item, 0, LinhasEmCursor::Adiante{item, entrega});
                       return nivel;
                   });
}

// Serves both as the whole analysis and as the innermost level under a row of level 2. In the
// second case refs already carries the enclosing codes, which restrict the statement.
std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::ObterRegistrosUmNivel(Referencias& refs,
                                                                                const Filtros& filtro) {
    return Protege("ObterRegistrosUmNivel", std::shared_ptr<cDPAnaliseVendasNivel>(),
                   [&]() -> std::shared_ptr<cDPAnaliseVendasNivel> {
                       auto linhas = LinhasDoNivel(refs, filtro, 1);
                       if (!linhas) return nullptr;
                       const bool quantidades = TemProduto(refs), devolucoes = filtro.IncluirDevolucoes;
                       auto nivel = std::make_shared<cDPAnaliseVendasNivel>();
                       // No rows gives a level with no items, which is different from the null
                       // pointer returned when the statement fails.
                       for (; !linhas->Eof(); linhas->MoveNext()) {
                           auto item = ItemDoNivel(*linhas, quantidades, devolucoes);
                           Soma(*nivel, *item);
                           // The key is the position as text, "1", "2" and so on, so two rows with
                           // the same code still get different keys.
                           nivel->Itens->Add(rt::Variant(rt::ObjectPtr(item)),
                                             rt::Variant(std::to_string(nivel->Itens->Count() + 1)));
                       }
                       TotaisDerivados(*nivel);
                       return nivel;
                   });
}

std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::ObterRegistrosDoisNiveis(Referencias& refs,
                                                                                   const Filtros& filtro) {
    return Protege("ObterRegistrosDoisNiveis", std::shared_ptr<cDPAnaliseVendasNivel>(),
                   [&] { return NivelExterno(refs, filtro, 2); });
}

std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::ObterRegistrosTresNiveis(Referencias& refs,
                                                                                   const Filtros& filtro) {
    return Protege("ObterRegistrosTresNiveis", std::shared_ptr<cDPAnaliseVendasNivel>(),
                   [&] { return NivelExterno(refs, filtro, 3); });
}

std::shared_ptr<ado::Recordset> cMapAnaliseVendas::LinhasDoNivel(const Referencias& refs, const Filtros& filtro,
                                                                 int nivel) {
    const std::string sql = ObterSQL(refs, filtro, nivel);
    if (sql.empty()) return nullptr;  // reported
    auto rs = Consulta(sql);
    if (!rs) return nullptr;
    // The walk goes over a copy: the inner levels run on the manager's
    // own recordset.
    auto linhas = rs->Clone();
    // The clone must be taken before this close, since the caller walks the copy after it.
    rs->Close();
    return linhas;
}

// Runs one statement for itself and then one inner level per row, so the cost grows with the
// number of groups: 3 outer rows with 4 middle rows each take 1 + 3 + 12 = 16 statements. When it
// returns, refs keeps the codes of the last row visited.
std::shared_ptr<cDPAnaliseVendasNivel> cMapAnaliseVendas::NivelExterno(Referencias& refs, const Filtros& filtro,
                                                                       int nivelSql) {
    auto linhas = LinhasDoNivel(refs, filtro, nivelSql);
    if (!linhas) return nullptr;
    const bool quantidades = TemProduto(refs), devolucoes = filtro.IncluirDevolucoes;
    auto nivel = std::make_shared<cDPAnaliseVendasNivel>();
    for (; !linhas->Eof(); linhas->MoveNext()) {
        const Somas s(*linhas);
        auto item = std::make_shared<cDPAnaliseVendasNivelItem>();
        // An outer item gets only its code, description and SubNivel. The amounts of its row go
        // into the totals of this level and not into the item.
        CodigoEDescricao(*linhas, *item);
        if (nivelSql == 2) {
            // Must be written before the inner level is built, because ObterCondicaoReferencia
            // reads it from refs; in the other order the inner level would be restricted to the
            // previous row's group.
            refs.CodigoSecundario = item->Codigo;
            // If the inner level fails, SubNivel is null while the outer row is still added and
            // counted.
            item->SubNivel = ObterRegistrosUmNivel(refs, filtro);
        } else {
            refs.CodigoTerciario = item->Codigo;
            item->SubNivel = ObterRegistrosDoisNiveis(refs, filtro);
        }
        // Taken from the row itself and not from the totals of SubNivel, where a document with two
        // products would count once under each of them.
        Soma(*nivel, s.Liquidas(quantidades, devolucoes));
        nivel->Itens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(nivel->Itens->Count() + 1)));
    }
    TotaisDerivados(*nivel);
    return nivel;
}

// Returns a reference into refs, so the text is valid only as long as that object lives and
// changes when it is changed.
const std::string& cMapAnaliseVendas::ObterReferenciaPorNivel(const Referencias& refs, int nivel) {
    if (nivel == 1) return refs.ReferenciaPrimaria;
    if (nivel == 2) return refs.ReferenciaSecundaria;
    return refs.ReferenciaTerciaria;
}

const std::string& cMapAnaliseVendas::ObterCodigoPorNivel(const Referencias& refs, int nivel) {
    if (nivel == 1) return refs.CodigoPrimario;
    if (nivel == 2) return refs.CodigoSecundario;
    return refs.CodigoTerciario;
}

std::string cMapAnaliseVendas::ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& codigos) {
    return relatorios::ListaIn(coluna, codigos);
}

// The aliases are the names the outer statement selects and groups by; in a UNION they are taken
// from the first SELECT, the sales.
std::string cMapAnaliseVendas::ObterCampos(const std::string& referencia, bool devolucao) {
    const Coluna c = DaReferencia(referencia, devolucao);
    return c.codigo + " AS codigo, " + c.descricao + " AS descricao";
}

std::string cMapAnaliseVendas::ObterAgrupamento(const std::string& referencia, bool devolucao) {
    return DaReferencia(referencia, devolucao).agrupamento;
}

// Client, payment condition and product are inner joins, so a line lacking one of them is left
// out; presentation group and supplier are left joins and keep it. The principal supplier is
// looked up per store, and that test sits in the ON clause because in the WHERE it would drop
// products without one.
std::string cMapAnaliseVendas::ObterTabelas(bool devolucao) {
    if (!devolucao)
        return " FROM movimento_cabecalho_nota_fiscal_saida mcnfs"
               " INNER JOIN cliente cli ON mcnfs.codigo_do_cliente = cli.codigo"
               " INNER JOIN condicao_pagamento cp ON mcnfs.forma_pagamento = cp.codigo"
               " INNER JOIN movimento_nota_fiscal_saida mnfs ON mcnfs.empresa = mnfs.empresa AND mcnfs.sequencia = "
               "mnfs.sequencia"
               " INNER JOIN produto pro ON mnfs.codigo_do_produto = pro.codigo"
               " LEFT JOIN tb_grupo_apresentacao_produto tgap ON tgap.fk_produto = pro.codigo"
               " LEFT JOIN tb_grupo_apresentacao tga ON tga.pk_grupo_apresentacao = tgap.fk_grupo_apresentacao"
               " LEFT JOIN fornecedor_produtos fp ON pro.codigo = fp.codigo_produto AND fp.principal = '1' AND "
               "fp.empresa = mcnfs.empresa"
               " LEFT JOIN fornecedor fo ON fp.codigo_fornecedor = fo.codigo";
    return " FROM movimento_cabecalho_nota_fiscal_devolvida mcnfd"
           " INNER JOIN cliente clid ON mcnfd.codigo_do_cliente = clid.codigo"
           " INNER JOIN condicao_pagamento cpd ON mcnfd.forma_pagamento = cpd.codigo"
           " INNER JOIN movimento_nota_fiscal_devolvida mnfd ON mcnfd.empresa = mnfd.empresa AND mcnfd.sequencia = "
           "mnfd.sequencia"
           " INNER JOIN produto prod ON mnfd.codigo_do_produto = prod.codigo"
           " LEFT JOIN tb_grupo_apresentacao_produto tgap ON tgap.fk_produto = prod.codigo"
           " LEFT JOIN tb_grupo_apresentacao tga ON tga.pk_grupo_apresentacao = tgap.fk_grupo_apresentacao"
           " LEFT JOIN fornecedor_produtos fpd ON prod.codigo = fpd.codigo_produto AND fpd.principal = '1' AND "
           "fpd.empresa = mcnfd.empresa"
           " LEFT JOIN fornecedor fod ON fpd.codigo_fornecedor = fod.codigo";
}

std::string cMapAnaliseVendas::ObterCondicaoReferencia(const Referencias& refs, int nivel, bool devolucao) {
    // The chosen codes of the levels that enclose this one.
    std::string sql;
    // Level 3 has nothing around it and gets no condition; level 1 gets those of levels 2 and 3
    // when their references are set. For sellers enclosing level 1, code 7 adds " AND
    // mcnfs.codigo_do_vendedor = 7".
    for (int externo = nivel + 1; externo <= 3; ++externo) {
        const std::string& referencia = ObterReferenciaPorNivel(refs, externo);
        if (referencia.empty()) continue;
        const Coluna c = DaReferencia(referencia, devolucao);
        const std::string& codigo = ObterCodigoPorNivel(refs, externo);
        // Code 0 is produced by the CASE in Fornecedor. For a product with no principal supplier
        // the joined fo.codigo is null, which no comparison with 0 matches, so that group is found
        // through the product instead.
        if (referencia == "Fornecedor" && relatorios::Inteiro(codigo) == "0") {
            // The group of the products without a principal supplier in the
            // document's store.
            sql += std::string(" AND ") + (devolucao ? "prod" : "pro") +
                   ".codigo NOT IN (SELECT codigo_produto FROM fornecedor_produtos WHERE principal = '1' AND empresa = " +
                   (devolucao ? "mcnfd" : "mcnfs") + ".empresa)";
            continue;
        }
        // A product code is compared as quoted text; the others go through Inteiro, which raises
        // on a code that is no number and so stops the statement.
        sql += " AND " + c.condicao + " = " + (c.texto ? cUtlGeral::TextoCitado(codigo) : relatorios::Inteiro(codigo));
    }
    return sql;
}

// The six results are joined without separators, so ObterColecao must return either nothing or a
// condition that starts with its own AND. The same lists apply on both sides and at every level,
// which keeps the levels comparable. A supplier list also removes products without a principal
// supplier, as a null code is never in a list. TiposDocumentos is matched against the payment
// condition code.
std::string cMapAnaliseVendas::ObterFiltrosColecoes(const Filtros& filtro, bool devolucao) {
    return ObterColecao(devolucao ? "clid.codigo" : "cli.codigo", filtro.Clientes) +
           ObterColecao(devolucao ? "fod.codigo" : "fo.codigo", filtro.Fornecedores) +
           ObterColecao(devolucao ? "prod.codigo" : "pro.codigo", filtro.Produtos) +
           ObterColecao(devolucao ? "prod.fk_marca" : "pro.fk_marca", filtro.Marcas) +
           ObterColecao(devolucao ? "mcnfd.codigo_do_vendedor" : "mcnfs.codigo_do_vendedor", filtro.Vendedores) +
           ObterColecao(devolucao ? "cpd.codigo" : "cp.codigo", filtro.TiposDocumentos);
}

// Both dates belong to the period. COALESCE keeps headers whose flag is null: without it, null <>
// 'D' is not true in SQL and those sales would vanish from the sums.
std::string cMapAnaliseVendas::ObterCondicoesVenda(const Referencias& refs, const Filtros& filtro, int nivel) {
    // The logged-in store's documents: the other stores number theirs alike.
    std::string sql = " WHERE mnfs.valor_total > 0 AND mcnfs.empresa = " + std::to_string(EmpresaLogada()) +
                      ObterCondicaoReferencia(refs, nivel, false) +
                      " AND mcnfs.data_de_emissao BETWEEN " + relatorios::DataDoFiltro(filtro.DataInicial) + " AND " +
                      relatorios::DataDoFiltro(filtro.DataFinal) + " AND COALESCE(mcnfs.saida_dev, '') <> 'D'";
    // A header without a kind is a sale.
    if (!filtro.IncluirOutrasSaidas) sql += " AND COALESCE(mcnfs.venda, '') <> 'O'";
    return sql + ObterFiltrosColecoes(filtro, false);
}

// Returns are picked by their own issue date, not that of the sale they belong to. A period with
// 100 sold and 150 returned therefore ends at a gross value of -50.
std::string cMapAnaliseVendas::ObterCondicoesDevolucao(const Referencias& refs, const Filtros& filtro, int nivel) {
    // Returns on a supplier are grouped by the product's principal
    // supplier, as the sales are.
    return " WHERE mcnfd.empresa = " + std::to_string(EmpresaLogada()) + " AND mcnfd.data_de_emissao BETWEEN " +
           relatorios::DataDoFiltro(filtro.DataInicial) + " AND " + relatorios::DataDoFiltro(filtro.DataFinal) +
           ObterCondicaoReferencia(refs, nivel, true) +
           ObterFiltrosColecoes(filtro, true);
}

// UNION ALL is required: a plain UNION would merge two documents that happen to have equal
// figures. Columns are matched by position, so this list must keep the same order and number as
// the sales SELECT, with zeros in the sales columns.
std::string cMapAnaliseVendas::ObterSelectDevolvidas(const Referencias& refs, const Filtros& filtro, int nivel) {
    const std::string& referencia = ObterReferenciaPorNivel(refs, nivel);
    // The returned lines come from the selling programs as the sales do:
    // an empty discount, value or cost counts as 0.
    return " UNION ALL SELECT " + ObterCampos(referencia, true) +
           ", 0 AS sequencia, 0 AS qtd_vendida, 0 AS vlr_bruto, 0 AS vlr_custo, 0 AS vlr_desc, 1 AS sequencia_dev,"
           " sum(mnfd.quantidade) AS qtd_devolvida, SUM(" + relatorios::BrutoDaLinha("mnfd") + ") AS vlr_bruto_dev,"
           " sum(" + relatorios::ValorOuZero("mnfd.preco_custo") + ") AS vlr_custo_dev, sum(" +
           relatorios::DescontoDaLinha("mnfd") + ") AS vlr_desc_dev" +
           ObterTabelas(true) + ObterCondicoesDevolucao(refs, filtro, nivel) + " GROUP BY mcnfd.sequencia, " +
           ObterAgrupamento(referencia, true);
}

// The parts of a statement raise on a failure (a code that is no number,
// a reference word unknown): ObterSQL reports it and gives no statement,
// so a level never runs with a condition left out.
std::string cMapAnaliseVendas::ObterSQL(const Referencias& refs, const Filtros& filtro, int nivel) {
    return Protege("ObterSQL", std::string(), [&] {
        // Only this level's reference is selected and grouped; the enclosing ones appear as
        // conditions.
        const std::string& referencia = ObterReferenciaPorNivel(refs, nivel);
        // The gross value of a line; with freight and other expenses, its
        // share of both by its value against the invoice's products and
        // services (no share when those are 0).
        // The lines come from the selling programs: an empty discount,
        // value, cost, freight or other expense counts as 0 rather than
        // taking the line out of the sums.
        using relatorios::ValorOuZero;
        std::string bruto = relatorios::BrutoDaLinha("mnfs");
        if (filtro.OutrasDespesasFrete) {
            const std::string base = "(" + ValorOuZero("mcnfs.valor_total_produtos") + " + " +
                                     ValorOuZero("mcnfs.valor_total_servico") + ")";
            // Example: a line worth 50 on an invoice whose products and services total 200 has a
            // share of 0.25, so freight of 20 and other expenses of 8 add 5 + 2 to its gross
            // value.
            const std::string parte = relatorios::Razao(ValorOuZero("mnfs.valor_total"), base);
            bruto += " + (" + parte + " * " + ValorOuZero("mcnfs.frete") + ") + (" + parte + " * " +
                     ValorOuZero("mcnfs.outras_despesas") + ")";
        }
        // The inner grouping gives one row per document and group, each with the constant 1, and
        // the outer sum of those is the number of sales: two invoices of three lines for one
        // client count 2, not 6. Grouping by sequencia alone is enough because the conditions fix
        // a single store.
        std::string vendas = "SELECT " + ObterCampos(referencia, false) +
                             ", 1 AS sequencia, SUM(mnfs.quantidade) AS qtd_vendida, TRUNC(SUM(" + bruto +
                             "), 12) AS vlr_bruto, SUM(" + ValorOuZero("mnfs.preco_custo") + ") AS vlr_custo, SUM(" +
                             relatorios::DescontoDaLinha("mnfs") + ") AS vlr_desc, 0 AS sequencia_dev,"
                             " 0 AS qtd_devolvida, 0 AS vlr_bruto_dev, 0 AS vlr_custo_dev, 0 AS vlr_desc_dev" +
                             ObterTabelas(false) + ObterCondicoesVenda(refs, filtro, nivel) +
                             " GROUP BY mcnfs.sequencia, " + ObterAgrupamento(referencia, false);
        // Appended behind the sales' GROUP BY, so a group that has only returns in the period
        // still gets a row, with its sales at 0.
        if (filtro.IncluirDevolucoes) vendas += ObterSelectDevolvidas(refs, filtro, nivel);
        // Merges the document rows, sales and returns alike, into one row per code and
        // description. Somas and CodigoEDescricao read these columns by name, so a renamed alias
        // must be changed there as well.
        return "SELECT codigo, descricao, SUM(sequencia) AS qtd_venda, SUM(qtd_vendida) AS qtd_vendida,"
               " SUM(vlr_bruto) AS vlr_bruto, SUM(vlr_custo) AS vlr_custo, SUM(vlr_desc) AS vlr_desc,"
               " SUM(sequencia_dev) AS qtd_devolucoes, SUM(qtd_devolvida) AS qtd_devolvida,"
               " SUM(vlr_bruto_dev) AS vlr_bruto_dev, SUM(vlr_custo_dev) AS vlr_custo_dev,"
               " SUM(vlr_desc_dev) AS vlr_desc_dev FROM (" +
               vendas +
               ") AS analise GROUP BY codigo, descricao"
               " ORDER BY descricao";
    });
}
