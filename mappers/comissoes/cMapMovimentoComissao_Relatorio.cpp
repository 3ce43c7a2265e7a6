// The filter builders, the participant commission report and the sales
// without commission.
#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <core/cColecaoMetaDados.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipanteItem.h>
#include <domain/comissao/dtoRelVendaNaoComissionada.h>

#include <ado/Recordset.h>
#include <rt/Error.h>

using comissoes::ColunasFiltro;
using comissoes::TipoColuna;

namespace {

// The screen's labels in the sales and returns parts of the report (mc is
// the header of either); the group's name through the group table.
ColunasFiltro ColunasRelatorio() {
    // Each entry pairs the label a filter carries with the column to compare and its type. The
    // column's alias must exist in the SQL that ObterSqlRelatorioComissao builds: ccp is the
    // participant, mc the invoice header, mn the item, pd the product and mcom the movement. No
    // ccg is joined there, so the group's name carries mcom.fk_grupo_participante as a fourth
    // value.
    return {{"CCP.codigo", "ccp.codigo", TipoColuna::Numero},
            {"CCP.nome", "ccp.nome", TipoColuna::Texto},
            {"MC.codigo_do_vendedor", "mc.codigo_do_vendedor", TipoColuna::Numero},
            {"MC.nome_do_vendedor", "mc.nome_do_vendedor", TipoColuna::Texto},
            {"MCOM.fk_grupo_participante", "mcom.fk_grupo_participante", TipoColuna::Numero},
            {"CCG.nome_grupo_participantes", "ccg.nome_grupo_participantes", TipoColuna::Texto,
             "mcom.fk_grupo_participante"},
            {"PD.codigo", "pd.codigo", TipoColuna::Texto},
            {"PD.codigo_grupo", "pd.codigo_grupo", TipoColuna::Texto},
            {"PD.descricao", "pd.descricao", TipoColuna::Texto},
            {"Municipio", "mc.cidade", TipoColuna::Texto},
            {"MN.data_de_emissao", "mn.data_de_emissao", TipoColuna::Data}};
}

// The manual adjustments have no item: the period is the movement's date;
// ccp is the participant there as in the items' parts.
ColunasFiltro ColunasAjustes() {
    // The adjustments' query reads only mcom, mcp and ccp, so no column here may use mn, mc or pd.
    // The period keeps the label MN.data_de_emissao, so one filter from the screen cuts the items
    // by issue date and the adjustments by movement date.
    return {{"CCP.codigo", "ccp.codigo", TipoColuna::Numero},
            {"CCP.nome", "ccp.nome", TipoColuna::Texto},
            {"MCOM.fk_grupo_participante", "mcom.fk_grupo_participante", TipoColuna::Numero},
            {"CCG.nome_grupo_participantes", "ccg.nome_grupo_participantes", TipoColuna::Texto,
             "mcom.fk_grupo_participante"},
            {"MN.data_de_emissao", "mcom.data_movimento", TipoColuna::Data}};
}

// The sales without commission have no movement (ccp is the item's seller).
ColunasFiltro ColunasNaoComissionadas() {
    // A column of mcom would break this query, which looks at movements only inside its NOT
    // EXISTS. On a return CCP.codigo and MC.codigo_do_vendedor compare the same code, as ccp is
    // joined through the header's seller; on a sale the item's seller may differ from the
    // header's.
    return {{"CCP.codigo", "ccp.codigo", TipoColuna::Numero},
            {"CCP.nome", "ccp.nome", TipoColuna::Texto},
            {"MC.codigo_do_vendedor", "mc.codigo_do_vendedor", TipoColuna::Numero},
            {"MC.nome_do_vendedor", "mc.nome_do_vendedor", TipoColuna::Texto},
            {"PD.codigo", "pd.codigo", TipoColuna::Texto},
            {"PD.codigo_grupo", "pd.codigo_grupo", TipoColuna::Texto},
            {"PD.descricao", "pd.descricao", TipoColuna::Texto},
            {"Municipio", "mc.cidade", TipoColuna::Texto},
            {"MN.data_de_emissao", "mn.data_de_emissao", TipoColuna::Data}};
}

// One line of the report: a participant's share of a product's commission
// on a day and client, or a manual adjustment.
rt::ObjectPtr ItemDaLinha(ado::Recordset& rs) {
    // Reads the current row and never moves the recordset, so the collection filler and the cursor
    // can share it. The names are the aliases of the outer SELECT in ObterSqlRelatorioComissao:
    // rename one there and it must be renamed here.
    auto i = std::make_shared<dtoRelComissaoParticipanteItem>();
    // On item rows the two pairs follow TipoRelatorio: with 0 the first pair is the participant
    // and the second the product, with 1 the reverse. Both ids are text for that reason.
    i->IdAgrupador1 = campo::Texto(rs, "id_agrupador1");
    i->DescAgrupador1 = campo::Texto(rs, "desc_agrupador1");
    i->IdAgrupador2 = campo::Texto(rs, "id_agrupador2");
    i->DescAgrupador2 = campo::Texto(rs, "desc_agrupador2");
    i->GrupoProduto = campo::Texto(rs, "grupo_produto");
    i->IdCliente = campo::Longo(rs, "id_cliente");
    i->NomeCliente = campo::Texto(rs, "nome_cliente");
    i->Municipio = campo::Texto(rs, "municipio");
    i->UF = campo::Texto(rs, "uf");
    i->DataEmissao = campo::Data(rs, "data_emissao");
    i->QuantidadeVenda = campo::Moeda(rs, "quantidade_venda");
    i->ValorVenda = campo::Moeda(rs, "valor_venda");
    i->PercentualComissao = campo::Moeda(rs, "percentual_comissao");
    i->ValorComissaoGeral = campo::Moeda(rs, "valor_comissao");
    // This is the effective share that the outer SELECT works out from the two amounts, not the
    // percentage stored for the participant. The two agree when the movements summed in the line
    // all give the participant the same percentage.
    i->PercentualParticipacao = campo::Moeda(rs, "percentual_participacao");
    i->ValorComissaoParticipante = campo::Moeda(rs, "comissao_participante");
    // tipo_movimento is selected and sorted by but not copied, so two items may agree in product,
    // client and day and still be separate lines, because their movements are of different types.
    return i;
}

// One sold or returned product of a seller's without a commission movement.
rt::ObjectPtr VendaSemComissao(ado::Recordset& rs) {
    auto v = std::make_shared<dtoRelVendaNaoComissionada>();
    // Unlike the commission report, this query puts the seller in the first pair and the product
    // in the second whatever TipoRelatorio holds, so the pairs can go to fields named for them.
    // The seller's code arrives cast to varchar and is read back as a number.
    v->CodigoFuncionario = campo::Longo(rs, "id_agrupador1");
    v->NomeFuncionario = campo::Texto(rs, "desc_agrupador1");
    v->CodigoProduto = campo::Texto(rs, "id_agrupador2");
    v->DescricaoProduto = campo::Texto(rs, "desc_agrupador2");
    v->GrupoProduto = campo::Texto(rs, "grupo_produto");
    v->CodigoCliente = campo::Longo(rs, "id_cliente");
    v->NomeCliente = campo::Texto(rs, "nome_cliente");
    v->Municipio = campo::Texto(rs, "municipio");
    v->UF = campo::Texto(rs, "uf");
    v->DataEmissao = campo::Data(rs, "data_emissao");
    v->Quantidade = campo::Duplo(rs, "quantidade_venda");
    v->Valor = campo::Duplo(rs, "valor_venda");
    // The invoice number takes part in the grouping: a product sold to one client on one day by
    // two invoices gives two lines here, where the commission report sums them into one if their
    // movements are of the same type.
    v->NumeroNota = campo::Texto(rs, "numero_nota");
    return v;
}

}  // namespace

// --- filter builders ---

std::shared_ptr<cCondicao> cMapMovimentoComissao::ObterFiltros(const rt::Collection& filtros, bool incluirTodos,
                                                               const ColunasFiltro& colunas) {
    // A null pointer means the filters were refused, while an empty condition means there is
    // nothing to restrict. The SQL builders test for null and give up, so a refused filter does
    // not turn into an unfiltered report. The calls in this part of the mapper pass incluirTodos
    // as true; false selects Modo::SoEntre.
    return Protege("ObterFiltros", std::shared_ptr<cCondicao>(), [&] {
        return comissoes::Condicao(filtros, colunas, incluirTodos ? comissoes::Modo::Todos : comissoes::Modo::SoEntre);
    });
}

std::shared_ptr<cCondicao> cMapMovimentoComissao::ObterFiltrosComissaoAvulsa(const rt::Collection& filtros,
                                                                             const ColunasFiltro& colunas) {
    // Takes the same filters as the items' condition, but with the adjustments' columns. Filtering
    // by one participant and one city, for example, cuts the items by both and the adjustments by
    // the participant alone, so that participant's adjustments appear whatever the city.
    return Protege("ObterFiltrosComissaoAvulsa", std::shared_ptr<cCondicao>(), [&] {
        // What only an item has (its sale's seller and city, its product)
        // does not restrict the adjustments; the participant does.
        return comissoes::Condicao(filtros, colunas, comissoes::Modo::Avulsa,
                                   {"MC.codigo_do_vendedor", "MC.nome_do_vendedor", "Municipio", "PD.codigo",
                                    "PD.descricao"});
    });
}

std::shared_ptr<cCondicao> cMapMovimentoComissao::ObterFiltroTipoVenda(const std::string& palavra,
                                                                       const std::string& colunaVenda) {
    return Protege("ObterFiltroTipoVenda", std::shared_ptr<cCondicao>(), [&] {
        using Op = cCondicao::Operador;
        // colunaVenda comes from the caller, alias included, because the column's table depends on
        // the query the condition goes into. The value is compared as text.
        auto venda = [&](Op op, const char* valor) {
            return cColecaoMetaDados::CondicaoFixa(colunaVenda, op, cCondicao::Comparacao::Texto, valor);
        };
        // "Vendas" is defined by exclusion: both "A" and "V" pass, and so does any other letter
        // but "O". The words are compared exactly, capitals included, so "varejo" is not "Varejo"
        // and falls through to the empty condition at the end.
        if (palavra == "Vendas") return venda(Op::Diferente, "O");
        if (palavra == "Atacado") return venda(Op::Igual, "A");
        if (palavra == "Varejo") return venda(Op::Igual, "V");
        if (palavra == "Outras") return venda(Op::Igual, "O");
        return std::make_shared<cCondicao>();  // "Geral" and any other word
    });
}

// --- the participant commission report ---

std::string cMapMovimentoComissao::ObterSqlRelatorioComissao(dtoRelComissaoParticipante& pedido) {
    // Builds one SELECT over the union of three parts: sold items, returned items and manual
    // adjustments. An empty string is the sign of failure, and both users of the text, Relatorio
    // and LinhasRelatorioComissao, test for it before running anything.
    return Protege("ObterSqlRelatorioComissao", std::string(), [&]() -> std::string {
        // The cast lets the participant's number share a column with the product's code, as either
        // may be id_agrupador1. The same expression goes into the SELECT and the GROUP BY, so the
        // two cannot drift apart.
        const std::string participante = "cast(ccp.codigo as varchar)";
        std::string g[4];
        // g holds the id and name of the outer level, then the id and name of the inner one. Type
        // 0 lists the products under each participant, type 1 the participants under each product.
        if (pedido.TipoRelatorio == 0) {
            g[0] = participante, g[1] = "ccp.nome", g[2] = "pd.codigo", g[3] = "pd.descricao";
        } else if (pedido.TipoRelatorio == 1) {
            g[0] = "pd.codigo", g[1] = "pd.descricao", g[2] = participante, g[3] = "ccp.nome";
        } else {
            // Without this stop g would hold four empty strings and the SQL would have no grouping
            // columns.
            rt::Raise(rt::errnum::InvalidProcedureCall,
                      "Tipo de relatório de comissão desconhecido: " + std::to_string(pedido.TipoRelatorio));
        }
        // Two conditions are built from the same filters because the parts read different tables:
        // this one for both item parts, the next for the adjustments. If either is refused there
        // is no report at all, rather than one with a part left out or unfiltered.
        auto itens = ObterFiltros(*pedido.Filtros(), true, ColunasRelatorio());
        if (!itens) return std::string();
        auto ajustes = ObterFiltrosComissaoAvulsa(*pedido.Filtros(), ColunasAjustes());
        if (!ajustes) return std::string();
        const std::string grupos = g[0] + ", " + g[1] + ", " + g[2] + ", " + g[3];
        // Each of the three parts must repeat the store condition on its own table, mn.empresa or
        // mcom.fk_empresa, since nothing outside the union applies it.
        const std::string empresa = std::to_string(EmpresaLogada());
        // Shared by the three parts so that these columns keep the same order in each. The share
        // is weighted by value: movements of 100 at 50% and 300 at 10% give a commission of 400
        // and a participant's amount of 50 + 30 = 80, which the outer SELECT shows as 80 / 400 *
        // 100 = 20%. The commission percentage is a plain average over the movements.
        const std::string comissao =
            "avg(mcom.percentual_comissao) AS percentual_comissao, sum(mcom.valor_comissao) AS valor_comissao, "
            "sum(mcom.valor_comissao * mcp.percentual_participacao / 100) AS comissao_participante, "
            "mcom.tipo_movimento, ";
        // Each participant of a movement gives a row of its own, and grouping by ccp keeps them
        // apart. The joins are inner, so a movement with no participant, or whose participant is
        // gone from funcionario, adds no line.
        const std::string participantes =
            " INNER JOIN tb_movimento_comissao_participante mcp ON mcp.fk_movimento_comissao = "
            "mcom.pk_movimento_comissao INNER JOIN funcionario ccp ON mcp.fk_participante = ccp.codigo";
        // A sold or a returned item; a return's value counts against the sales.
        auto parte = [&](const char* tabelaItens, const char* tabelaCabecalho, const char* ligacao,
                         const char* valor) {
            // UNION matches columns by position, not by name, so this list and that of the
            // adjustments must change together. The movement is tied to the item by the item's key
            // alone, with no store in the join, so pk_codigo must be unique across stores. The
            // text of comissoes::E follows the store condition directly and has to bring its own
            // AND.
            return "SELECT " + g[0] + " AS id_agrupador1, " + g[1] + " AS desc_agrupador1, " + g[2] +
                   " AS id_agrupador2, " + g[3] + " AS desc_agrupador2, sum(mn.quantidade) AS quantidade_venda, "
                   "mc.codigo_do_cliente AS id_cliente, mc.nome_do_cliente AS nome_cliente, mc.cidade AS municipio, "
                   "mc.uf AS uf, mc.data_de_emissao AS data_emissao, sum(" + valor + ") AS valor_venda, " + comissao +
                   "pd.codigo_grupo AS grupo_produto FROM " + tabelaItens + " mn INNER JOIN " + tabelaCabecalho +
                   " mc ON mc.empresa = mn.empresa AND mn.sequencia = mc.sequencia INNER JOIN produto pd ON pd.codigo = "
                   "mn.codigo_do_produto "
                   "INNER JOIN tb_movimento_comissao mcom ON mcom." + ligacao + " = mn.pk_codigo" + participantes +
                   " WHERE mn.pk_codigo > 0 AND mn.empresa = " + empresa + comissoes::E(itens) + " GROUP BY " + grupos +
                   ", mcom.tipo_movimento, mc.codigo_do_cliente, mc.nome_do_cliente, mc.cidade, mc.uf, "
                   "mc.data_de_emissao, pd.codigo_grupo";
        };
        // An adjustment has no invoice, product or client, so constants fill those columns to keep
        // the shape of the item parts. The zeros for quantity and value leave the sales totals
        // untouched while the commission still counts. Only movements of type 3 enter, summed by
        // participant, date and type.
        const std::string avulsos =
            "SELECT " + participante + " AS id_agrupador1, ccp.nome AS desc_agrupador1, '0' AS id_agrupador2, "
            "'AJUSTE COMISSÃO' AS desc_agrupador2, sum(0) AS quantidade_venda, 0 AS id_cliente, "
            "'AJUSTE' AS nome_cliente, 'INTERNO' AS municipio, 'NC' AS uf, mcom.data_movimento AS data_emissao, "
            "sum(0) AS valor_venda, " + comissao + "'0000' AS grupo_produto FROM tb_movimento_comissao mcom" +
            participantes + " WHERE mcom.tipo_movimento = 3 AND mcom.fk_empresa = " + empresa + comissoes::E(ajustes) +
            " GROUP BY ccp.codigo, ccp.nome, mcom.data_movimento, mcom.tipo_movimento";
        // A group whose commission sums to 0 shows a share of 0.
        return "SELECT id_agrupador1, desc_agrupador1, id_agrupador2, desc_agrupador2, id_cliente, nome_cliente, "
               "municipio, uf, data_emissao, valor_venda, quantidade_venda, percentual_comissao, valor_comissao, "
               "CASE WHEN coalesce(valor_comissao, 0) = 0 THEN 0 ELSE comissao_participante / valor_comissao * 100 "
               "END AS percentual_participacao, comissao_participante, tipo_movimento, grupo_produto FROM (" +
               parte("movimento_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_saida", "fk_item_venda",
                     "mn.valor_total") +
               " UNION " +
               parte("movimento_nota_fiscal_devolvida", "movimento_cabecalho_nota_fiscal_devolvida", "fk_item_dev",
                     "mn.valor_total * -1") +
               " UNION " + avulsos +
               ") rel GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 "
               // To the last column: lines alike in the first ones (a
               // product's sales on several days or to several clients)
               // otherwise come in an order of the server's, another one
               // through a cursor.
               "ORDER BY desc_agrupador1, id_agrupador1, id_agrupador2, desc_agrupador2, tipo_movimento, data_emissao, "
               "id_cliente, nome_cliente, municipio, uf, grupo_produto, valor_venda, quantidade_venda, "
               "percentual_comissao, valor_comissao, comissao_participante";
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::PreencherColcaoRelatorioComissao(ado::Recordset& rs) {
    // Null is left for failure; a query without rows gives an empty collection.
    return Protege("PreencherColcaoRelatorioComissao", std::shared_ptr<rt::Collection>(), [&] {
        auto colecao = std::make_shared<rt::Collection>();
        // The keys run from "0" in the order of the query's ORDER BY, so a reader walking "0",
        // "1", "2" gets the lines as sorted.
        for (int32_t n = 0; !rs.Eof(); rs.MoveNext(), ++n) {
            colecao->Add(rt::Variant(ItemDaLinha(rs)), rt::Variant(std::to_string(n)));
        }
        return colecao;
    });
}

// Common path of the two collection reports: run the SQL, detach the rows, hand them to the filler
// passed as a member pointer. A null from any step goes back to the caller as null.
std::shared_ptr<rt::Collection> cMapMovimentoComissao::Relatorio(
    const std::string& sql, std::shared_ptr<rt::Collection> (cMapMovimentoComissao::*preenche)(ado::Recordset&)) {
    if (sql.empty()) return nullptr;  // refused while building (reported)
    auto rs = Consulta(sql);
    if (!rs) return nullptr;
    // The fillers query again for each row on the manager's one recordset.
    auto linhas = rs->Clone();
    // The clone has to be taken before this close, which frees the manager's recordset; the filler
    // then works on linhas alone.
    rs->Close();
    auto colecao = (this->*preenche)(*linhas);
    linhas->Close();
    return colecao;
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterRelatorioComissao(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return Protege("ObterRelatorioComissao", std::shared_ptr<rt::Collection>(), [&] {
        // The SQL is built before Relatorio is entered, so a refusal reaches it as an empty string
        // and no query is sent.
        return Relatorio(ObterSqlRelatorioComissao(*dtoRelatorio), &cMapMovimentoComissao::PreencherColcaoRelatorioComissao);
    });
}

std::shared_ptr<LinhasRelatorio> cMapMovimentoComissao::LinhasRelatorioComissao(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    // Guarded under the same name as ObterRelatorioComissao, so both ways of getting the report go
    // by one name.
    return Protege("ObterRelatorioComissao", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       const std::string sql = ObterSqlRelatorioComissao(*dtoRelatorio);
                       if (sql.empty()) return nullptr;  // refused while building (reported)
                       // Uses the same SQL and the same row function as the collection version, so
                       // the two give the same fields in the same order. Only the text and the
                       // function are handed over here; no collection is filled.
                       return std::make_shared<LinhasEmCursor>(sql, ItemDaLinha);
                   });
}

// --- sales without commission ---

std::string cMapMovimentoComissao::ObterSqlRelatorioVendaNaoComissionada(dtoRelComissaoParticipante& pedido) {
    return Protege("ObterSqlRelatorioVendaNaoComissionada", std::string(), [&]() -> std::string {
        // The one condition serves both parts, since sales and returns use the same aliases.
        // TipoRelatorio is not read here, so an unknown type is no reason for refusal.
        auto filtros = ObterFiltros(*pedido.Filtros(), true, ColunasNaoComissionadas());
        if (!filtros) return std::string();
        const std::string empresa = std::to_string(EmpresaLogada());
        // The item's seller (the header's for a return); an item with a
        // commission movement is left out, participants or not.
        auto parte = [&](const char* tabelaItens, const char* tabelaCabecalho, const char* vendedor,
                         const char* numero, const char* ligacao) {
            // The invoice number's column has a different name in the sales and the returns table;
            // the alias numero_nota makes them one. The expression is needed again in the GROUP
            // BY.
            const std::string nota = std::string("mn.") + numero;
            // NOT EXISTS looks the item up by ligacao, fk_item_venda for sales and fk_item_dev for
            // returns. Swapping them would compare a sale's key with returned items and list sales
            // that do have a commission. The join to funcionario is inner, so an item whose seller
            // is not registered there gives no line.
            return "SELECT cast(ccp.codigo as varchar) AS id_agrupador1, ccp.nome AS desc_agrupador1, "
                   "pd.codigo AS id_agrupador2, pd.descricao AS desc_agrupador2, sum(mn.quantidade) AS "
                   "quantidade_venda, mc.codigo_do_cliente AS id_cliente, mc.nome_do_cliente AS nome_cliente, "
                   "mc.cidade AS municipio, mc.uf AS uf, mc.data_de_emissao AS data_emissao, sum(mn.valor_total) AS "
                   "valor_venda, pd.codigo_grupo AS grupo_produto, " + nota + " AS numero_nota FROM " +
                   tabelaItens + " mn INNER JOIN " + tabelaCabecalho +
                   " mc ON mc.empresa = mn.empresa AND mn.sequencia = mc.sequencia INNER JOIN produto pd ON pd.codigo = "
                   "mn.codigo_do_produto "
                   "INNER JOIN funcionario ccp ON " + vendedor + " = ccp.codigo WHERE mn.pk_codigo > 0 AND mn.empresa = " +
                   empresa +
                   comissoes::E(filtros) + " AND NOT EXISTS (SELECT 1 FROM tb_movimento_comissao sc WHERE sc." +
                   ligacao + " = mn.pk_codigo) GROUP BY ccp.codigo, ccp.nome, pd.codigo, pd.descricao, " + nota +
                   ", mc.codigo_do_cliente, mc.nome_do_cliente, mc.cidade, mc.uf, mc.data_de_emissao, pd.codigo_grupo";
        };
        // The thirteen columns are all grouped by position, so adding one to the list means
        // extending the GROUP BY and, for a stable order, the ORDER BY as well.
        return "SELECT id_agrupador1, desc_agrupador1, id_agrupador2, desc_agrupador2, id_cliente, nome_cliente, "
               "municipio, uf, data_emissao, valor_venda, quantidade_venda, grupo_produto, numero_nota FROM (" +
               parte("movimento_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_saida", "mn.codigo_do_vendedor",
                     "numero_da_nota", "fk_item_venda") +
               " UNION " +
               parte("movimento_nota_fiscal_devolvida", "movimento_cabecalho_nota_fiscal_devolvida",
                     "mc.codigo_do_vendedor", "numero", "fk_item_dev") +
               ") rel GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
               // To the last column, as the commission lines: a product's
               // sales on several invoices otherwise come in an order of the
               // server's, another one through a cursor.
               "ORDER BY desc_agrupador1, id_agrupador1, id_agrupador2, desc_agrupador2, data_emissao, numero_nota, "
               "id_cliente, nome_cliente, municipio, uf, grupo_produto, valor_venda, quantidade_venda";
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::PreencherColecaoVendasNaoComissionadas(ado::Recordset& rs) {
    return Protege("PreencherColecaoVendasNaoComissionadas", std::shared_ptr<rt::Collection>(), [&] {
        auto colecao = std::make_shared<rt::Collection>();
        // Keyed from "0" like the commission lines, so both collections are walked in the same
        // way.
        for (int32_t n = 0; !rs.Eof(); rs.MoveNext(), ++n)
            colecao->Add(rt::Variant(VendaSemComissao(rs)), rt::Variant(std::to_string(n)));
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterVendasNaoComissionadas(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return Protege("ObterVendasNaoComissionadas", std::shared_ptr<rt::Collection>(), [&] {
        // Goes through the same steps as the commission report; only the SQL and the filler
        // differ.
        return Relatorio(ObterSqlRelatorioVendaNaoComissionada(*dtoRelatorio),
                         &cMapMovimentoComissao::PreencherColecaoVendasNaoComissionadas);
    });
}

std::shared_ptr<LinhasRelatorio> cMapMovimentoComissao::LinhasVendasNaoComissionadas(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return Protege("ObterVendasNaoComissionadas", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       // Held in a local so that the refusal can be told from a report without
                       // lines: null here, an object with no rows otherwise.
                       const std::string sql = ObterSqlRelatorioVendaNaoComissionada(*dtoRelatorio);
                       if (sql.empty()) return nullptr;  // refused while building (reported)
                       return std::make_shared<LinhasEmCursor>(sql, VendaSemComissao);
                   });
}
