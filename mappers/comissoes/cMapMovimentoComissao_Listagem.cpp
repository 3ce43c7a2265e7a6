// The commission listing by sale item and the rows of the commission export.
#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/frame/ListaNaColuna.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>
#include <domain/documentos/cDPVendaItem.h>

#include <ado/Recordset.h>
#include <rt/Currency.h>

#include <cmath>
#include <cstdio>
#include <string_view>

using comissoes::ColunasFiltro;
using comissoes::TipoColuna;

namespace {

// The listing's sold and returned items (MC the header of either). The
// commission query writes its product and seller fields as "PROD.codigo",
// "PROD.descricao", "MC.codigo_do_vendedor" and "MC.nome_do_vendedor".
ColunasFiltro ColunasListagem() {
    // Each entry gives the name a filter arrives under, the column it is tested on and the
    // column's type. The listing joins the product as PROD, so the PD names are redirected there,
    // and "Municipio" becomes the header's MC.cidade. The resulting condition is appended
    // unchanged to both the sold and the returned branch, so a column named here has to exist
    // under the same alias in the tables of both.
    return {{"MC.nome_do_vendedor", "MC.nome_do_vendedor", TipoColuna::Texto},
            {"MC.codigo_do_vendedor", "MC.codigo_do_vendedor", TipoColuna::Numero},
            {"PROD.codigo", "PROD.codigo", TipoColuna::Texto},
            {"PROD.descricao", "PROD.descricao", TipoColuna::Texto},
            {"MCOM.fk_grupo_participante", "MCOM.fk_grupo_participante", TipoColuna::Numero},
            {"CCG.nome_grupo_participantes", "CCG.nome_grupo_participantes", TipoColuna::Texto},
            {"PD.codigo", "PROD.codigo", TipoColuna::Texto},
            {"PD.codigo_grupo", "PROD.codigo_grupo", TipoColuna::Texto},
            {"PD.descricao", "PROD.descricao", TipoColuna::Texto},
            {"Municipio", "MC.cidade", TipoColuna::Texto},
            {"MN.data_de_emissao", "MN.data_de_emissao", TipoColuna::Data}};
}

// The listing's manual adjustments: the period is the movement's date;
// what only a sold item has (its sale, its product) leaves them all.
ColunasFiltro ColunasListagemAjustes() {
    // The same eleven filter names as in ColunasListagem, so a filter accepted for the items is
    // also known here. The adjustments' SELECT has no MN, MC or PROD table, which is why the date
    // goes to MCOM.data_movimento and the item-only names carry an empty column instead of one the
    // statement could not resolve. A name added to one list belongs in the other too.
    return {{"MCOM.fk_grupo_participante", "MCOM.fk_grupo_participante", TipoColuna::Numero},
            {"CCG.nome_grupo_participantes", "CCG.nome_grupo_participantes", TipoColuna::Texto},
            {"MN.data_de_emissao", "MCOM.data_movimento", TipoColuna::Data},
            {"MC.nome_do_vendedor", "", TipoColuna::Texto},
            {"MC.codigo_do_vendedor", "", TipoColuna::Numero},
            {"PROD.codigo", "", TipoColuna::Texto},
            {"PROD.descricao", "", TipoColuna::Texto},
            {"PD.codigo", "", TipoColuna::Texto},
            {"PD.codigo_grupo", "", TipoColuna::Texto},
            {"PD.descricao", "", TipoColuna::Texto},
            {"Municipio", "", TipoColuna::Texto}};
}

// The export's items; a return's seller is its item's.
ColunasFiltro ColunasExportacao(bool devolucao) {
    // The export joins neither the commission movement nor the participant group, so the MCOM and
    // CCG names of the listing have no entry here. Both of its branches call the product PD, and
    // so those names map to themselves.
    return {{"MC.codigo_do_vendedor", devolucao ? "MN.codigo_do_vendedor" : "MC.codigo_do_vendedor",
             TipoColuna::Numero},
            {"MC.nome_do_vendedor", "MC.nome_do_vendedor", TipoColuna::Texto},
            {"PD.codigo", "PD.codigo", TipoColuna::Texto},
            {"PD.codigo_grupo", "PD.codigo_grupo", TipoColuna::Texto},
            {"PD.descricao", "PD.descricao", TipoColuna::Texto},
            {"Municipio", "MC.cidade", TipoColuna::Texto},
            {"MN.data_de_emissao", "MN.data_de_emissao", TipoColuna::Data}};
}

// A conversion factor that is none (0 or Null) counts as 1.
std::string Fator() { return relatorios::Fator("MN.fator_conversao"); }

std::string Numero(double valor) {
    // Whole values bypass "%g", which would write 1000000 as "1e+06"; they come out without
    // decimals, 12.0 as "12".
    if (valor == std::floor(valor)) return std::to_string(static_cast<long long>(valor));
    char texto[32];
    // "%g" keeps six significant digits and drops trailing zeros, so 2.5 gives "2.5" and one third
    // gives "0.333333". The result is meant for display, not for calculating back.
    std::snprintf(texto, sizeof texto, "%g", valor);
    return texto;
}

// Sales before returns; within each, pk_codigo last, so no two lines tie.
constexpr const char* kOrdemArquivo =
    " ORDER BY ordem DESC, data_de_emissao, codigo_do_vendedor, codigo_grupo, codigo_do_produto, codigo, "
    "codigo_cidade, uf, pk_codigo";

// The fields of an export line, its participants aside.
std::shared_ptr<dtoRelVendasComPartArquivo> LinhaArquivo(ado::Recordset& rs) {
    // Both export routes, the collection and the cursor, fill their lines here, so a field added
    // once reaches both. The names read are the aliases given in
    // ObterSQLDadosVendasComissaoParaArquivo and have to change together with them.
    auto a = std::make_shared<dtoRelVendasComPartArquivo>();
    a->Data = campo::Data(rs, "data_de_emissao");
    a->NumeroNF = campo::Texto(rs, "numero_da_nota");
    a->Vendedor = campo::Texto(rs, "vendedor");
    a->GrupoProduto = campo::Texto(rs, "codigo_grupo");
    a->CodigoProduto = campo::Texto(rs, "codigo_do_produto");
    a->DescricaoProduto = campo::Texto(rs, "nome_do_produto");
    a->Quantidade = campo::Duplo(rs, "quantidade");
    a->Unidade = campo::Texto(rs, "unidade");
    a->ValorUnitario = campo::Duplo(rs, "valor_unitario");
    a->ValorTotal = campo::Duplo(rs, "valor_total");
    // The average comes from the exported total, taxes and expenses included, not from the unit
    // price. On a return both figures are negative, so the price stays positive: -50 over -5 gives
    // 10. A quantity of zero answers 0 instead of dividing.
    a->PrecoMedio = a->Quantidade != 0 ? a->ValorTotal / a->Quantidade : 0;
    a->CodigoCliente = campo::Longo(rs, "codigo");
    a->Cliente = campo::Texto(rs, "razao_social");
    a->CNPJ = campo::Texto(rs, "cgc");
    a->Municipio = campo::Texto(rs, "municipio");
    a->UF = campo::Texto(rs, "uf");
    a->Pais = campo::Texto(rs, "nome_pais");
    // "V" for a sale, "D" for a return. PreencherDadosVendasComissaoParaArquivo reads it back to
    // choose which item column of the movement to search.
    a->VendaDevolucao = campo::Texto(rs, "ordem");
    return a;
}

// The participants of the item of an export line E, as the per-item
// statement reads them (the first three by their key; a return's through
// its return movement), written into one column so that they come with the
// line, from the same snapshot (ListaNaColuna.h):
// "key:participant:share:commission:name" each.
std::string SqlParticipantesDaLinha() {
    // The text only works inside a statement that names its lines E and exposes ordem and
    // pk_codigo. Each half of the UNION ALL tests E.ordem, so for any line just one of them can
    // give movements, and a sale never picks up a return whose item has the same key. The LIMIT
    // sits in the inner query, before string_agg, because a limit outside it would count the
    // single aggregated row. A line without participants gets Null. The five parts and their order
    // are what ParticipantesDaLinha reads by position.
    return "(SELECT string_agg(P.parte, ',' ORDER BY P.chave) FROM (SELECT mcp.pk_movimento_comissao_participante AS "
           "chave, concat_ws(':', mcp.pk_movimento_comissao_participante, mcp.fk_participante, " +
           lista_coluna::MoedaSql("mcp.percentual_participacao") + ", " +
           lista_coluna::MoedaSql("mcp.valor_comissao_participante") + ", " + lista_coluna::TextoSql("ccp.nome") +
           ") AS parte "
           "FROM tb_movimento_comissao_participante mcp INNER JOIN (SELECT mc.pk_movimento_comissao FROM "
           "tb_movimento_comissao mc WHERE E.ordem = 'D' AND mc.fk_item_dev = E.pk_codigo UNION ALL SELECT "
           "mc.pk_movimento_comissao FROM tb_movimento_comissao mc WHERE E.ordem <> 'D' AND mc.fk_item_venda = "
           "E.pk_codigo) M ON M.pk_movimento_comissao = mcp.fk_movimento_comissao INNER JOIN funcionario ccp ON "
           "ccp.codigo = mcp.fk_participante ORDER BY mcp.pk_movimento_comissao_participante LIMIT 3) P) AS "
           "participantes";
}

// The participants of SqlParticipantesDaLinha, keyed "1" to "3" as the
// per-item statement keys them.
std::shared_ptr<rt::Collection> ParticipantesDaLinha(std::string_view lista) {
    auto colecao = std::make_shared<rt::Collection>();
    // Five is the number of parts that SqlParticipantesDaLinha writes per participant, and the
    // indexes below follow its order: an entry beginning "41:7" becomes Identificador 41 and
    // participant 7. A part added to the statement needs the count and the indexes changed here.
    for (const auto& c : lista_coluna::Entradas(lista, 5)) {
        auto p = std::make_shared<cDPMovimentoComissaoParticipante>();
        p->Identificador = static_cast<int32_t>(lista_coluna::Inteiro(c[0]));
        p->Participante()->Identificador = static_cast<int32_t>(lista_coluna::Inteiro(c[1]));
        p->PercentualParticipacao = lista_coluna::Moeda(c[2]);
        p->ValorComissaoParticipante = lista_coluna::Moeda(c[3]);
        p->Participante()->NomeParticipante = lista_coluna::Texto(c[4]);
        // Count() is taken before the item goes in, so the first participant gets key "1".
        colecao->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(colecao->Count() + 1)));
    }
    return colecao;
}

}  // namespace

// --- the listing ---

std::string cMapMovimentoComissao::ObterSqlComissaoVendas(const rt::Collection& filtros) {
    return Protege("ObterSqlComissaoVendas", std::string(), [&]() -> std::string {
        // A null condition means a filter was refused, and the whole statement is then given up as
        // an empty string. Running without the refused filter would list more than the screen
        // asked for. The adjustments need a condition of their own because their columns differ.
        auto itens = ObterFiltros(filtros, true, ColunasListagem());
        if (!itens) return std::string();
        auto ajustes = ObterFiltros(filtros, false, ColunasListagemAjustes());
        if (!ajustes) return std::string();
        // The quantity is divided by the factor and the unit price multiplied by it, so their
        // product does not change: 24 units at 2.00 with a factor of 12 show as 2 at 24.00, 48.00
        // either way.
        const std::string fator = Fator();
        const std::string empresa = std::to_string(EmpresaLogada());
        const std::string grupo =
            " INNER JOIN tb_cadastro_comissao_grupo_participantes CCG ON CCG.pk_grupo_participante = "
            "MCOM.fk_grupo_participante";
        // Writes the branch for sold or for returned items; the two differ only in tables, number
        // column, link column and which of id_venda and id_dev receives the item's key, the other
        // being a literal 0. The inner join to MCOM keeps items without a commission movement out
        // and repeats an item once for each movement it has.
        auto parte = [&](const char* tabelaItens, const char* tabelaCabecalho, const char* numero,
                         const char* idVenda, const char* idDev, const char* ligacao) {
            return std::string("SELECT MN.") + numero + " AS numero_pedido, MN.codigo_do_produto, PROD.descricao, " +
                   idVenda + " AS id_venda, " + idDev + " AS id_dev, MN.data_de_emissao, MN.unidade, MN.quantidade / " +
                   fator + " AS quantidade, " + fator + " AS fator_conversao, MN.valor_unitario * " + fator +
                   " AS valor_unitario, MN.desconto_produto, MN.valor_total, MN.locacao AS localizacao, "
                   "MCOM.fk_grupo_participante, CCG.nome_grupo_participantes, MCOM.percentual_comissao, MN.sequencia, "
                   "MCOM.valor_comissao, MCOM.pk_movimento_comissao, MCOM.fk_empresa, MN.pk_codigo, "
                   "MCOM.tipo_movimento AS tipo_mov FROM " + tabelaItens + " MN INNER JOIN " + tabelaCabecalho +
                   " MC ON MC.empresa = MN.empresa AND MC.sequencia = MN.sequencia INNER JOIN produto PROD ON "
                   "MN.codigo_do_produto = PROD.codigo "
                   "INNER JOIN tb_movimento_comissao MCOM ON MCOM." + ligacao + " = MN.pk_codigo" + grupo +
                   " WHERE MN.sequencia > 0 AND MN.empresa = " + empresa + comissoes::E(itens);
        };
        // An adjustment has no item, so literals fill the item columns. UNION pairs columns by
        // position, so this list has to keep the number, order and compatible types of the one in
        // parte; a column added to one must be added to the other. Both ids are 0, which marks the
        // row as belonging to neither a sale nor a return.
        const std::string avulsos =
            "SELECT 0 AS numero_pedido, '0' AS codigo_do_produto, '' AS descricao, 0 AS id_venda, 0 AS id_dev, "
            "MCOM.data_movimento AS data_de_emissao, '' AS unidade, 0 AS quantidade, 1 AS fator_conversao, "
            "0 AS valor_unitario, 0 AS desconto_produto, 0 AS valor_total, '' AS localizacao, "
            "MCOM.fk_grupo_participante, CCG.nome_grupo_participantes, MCOM.percentual_comissao, 0 AS sequencia, "
            "MCOM.valor_comissao, MCOM.pk_movimento_comissao, MCOM.fk_empresa, 0 AS pk_codigo, "
            "MCOM.tipo_movimento AS tipo_mov FROM tb_movimento_comissao MCOM" + grupo +
            " WHERE MCOM.tipo_movimento = 3 AND MCOM.fk_empresa = " + empresa + comissoes::E(ajustes);
        // UNION drops identical rows, but each row carries pk_movimento_comissao, so two
        // adjustments of the same date and value both remain. The outer SELECT leaves pk_codigo
        // out of the result while still sorting by it. Adjustments have 0 there and so come ahead
        // of items with positive keys on the same date; the movement's key settles what is still
        // equal.
        return "SELECT numero_pedido, codigo_do_produto, descricao, id_venda, id_dev, data_de_emissao, unidade, "
               "quantidade, fator_conversao, valor_unitario, desconto_produto, valor_total, localizacao, "
               "fk_grupo_participante, nome_grupo_participantes, percentual_comissao, sequencia, valor_comissao, "
               "pk_movimento_comissao, fk_empresa, tipo_mov FROM (" +
               parte("movimento_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_saida", "numero_da_nota",
                     "MN.pk_codigo", "0", "fk_item_venda") +
               " UNION " +
               parte("movimento_nota_fiscal_devolvida", "movimento_cabecalho_nota_fiscal_devolvida", "numero", "0",
                     "MN.pk_codigo", "fk_item_dev") +
               " UNION " + avulsos + ") rel ORDER BY data_de_emissao, pk_codigo, pk_movimento_comissao";
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::PreencherColcaoComissaoVendas(ado::Recordset& rs) {
    return Protege("PreencherColcaoComissaoVendas", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto colecao = std::make_shared<rt::Collection>();
        // Keys here start at "0", unlike the participants' keys, which start at "1".
        for (int32_t n = 0; !rs.Eof(); rs.MoveNext(), ++n) {
            auto item = std::make_shared<cDPVendaItem>();
            const int32_t idVenda = campo::Longo(rs, "id_venda");
            const int32_t idDev = campo::Longo(rs, "id_dev");
            // The statement sets one of the two ids to 0, so the item takes the one that is
            // filled. For a manual adjustment both are 0, and so is Codigo.
            item->Codigo = idVenda > 0 ? idVenda : idDev;
            item->NotaFiscal = campo::Longo(rs, "numero_pedido");
            item->DataEmissao = campo::Data(rs, "data_de_emissao");
            item->CodigoProduto = campo::Texto(rs, "codigo_do_produto");
            item->DescricaoProduto = campo::Texto(rs, "descricao");
            item->Sequencia = campo::Longo(rs, "sequencia");
            const double fator = campo::Duplo(rs, "fator_conversao");
            // The pack size is shown only above 1: unit "CX" with factor 12 reads "CX C/12", with
            // factor 1 just "CX".
            item->Unidade = campo::Texto(rs, "unidade") + (fator > 1 ? " C/" + Numero(fator) : std::string());
            item->Quantidade = campo::Duplo(rs, "quantidade");
            item->ValorUnitario = campo::Duplo(rs, "valor_unitario");
            item->Desconto = campo::Duplo(rs, "desconto_produto");
            item->Total = campo::Duplo(rs, "valor_total");
            item->Localizacao = campo::Texto(rs, "localizacao");
            // The movement is filled through the object the item hands out; nothing is set back on
            // the item afterwards.
            auto mov = item->DPMovimentoComissao();
            mov->Identificador = campo::Longo(rs, "pk_movimento_comissao");
            mov->PercentualComissao = campo::Moeda(rs, "percentual_comissao");
            mov->ValorComissao = campo::Moeda(rs, "valor_comissao");
            mov->GrupoParticipante()->Identificador = campo::Longo(rs, "fk_grupo_participante");
            mov->GrupoParticipante()->NomeGrupoParticipante = campo::Texto(rs, "nome_grupo_participantes");
            // Both ids are kept, although Codigo already holds one of them, because Codigo alone
            // does not tell a sale from a return.
            mov->IdItemVenda = idVenda;
            mov->IdItemDevolucao = idDev;
            mov->IdEmpresa = campo::Longo(rs, "fk_empresa");
            mov->TipoMovimento = static_cast<int16_t>(campo::Longo(rs, "tipo_mov"));
            // One more query for each row, by the movement's key, which is why this filler has to
            // work on a copy of the rows and not on an open cursor.
            auto participantes = ObterComissaoDosParticipantes(mov->Identificador);
            // A failed read of the participants discards the whole listing; a partial one would
            // show a movement without its shares as if it had none.
            if (!participantes) return nullptr;
            mov->ColecaoComissaoParticipante(participantes);
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(n)));
        }
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterComissaoVendas(std::shared_ptr<rt::Collection>& colFiltros) {
    return Protege("ObterComissaoVendas", std::shared_ptr<rt::Collection>(), [&] {
        // A missing filter collection counts as an empty one, since the builder takes a reference
        // and needs an object to read.
        const rt::Collection nenhum;
        return Relatorio(ObterSqlComissaoVendas(colFiltros ? *colFiltros : nenhum),
                         &cMapMovimentoComissao::PreencherColcaoComissaoVendas);
    });
}

// --- the export ---

std::string cMapMovimentoComissao::ObterSQLDadosVendasComissaoParaArquivo(dtoRelComissaoParticipante& pedido) {
    return Protege("ObterSQLDadosVendasComissaoParaArquivo", std::string(), [&]() -> std::string {
        // Any null condition ends the build with an empty statement, which both callers test for
        // before they add the order.
        auto tipo = ObterFiltroTipoVenda(pedido.TipoVenda, "MC.venda");
        if (!tipo) return std::string();
        auto vendas = ObterFiltros(*pedido.Filtros(), true, ColunasExportacao(false));
        if (!vendas) return std::string();
        // The same filters are built a second time because the seller is tested on the header for
        // sales and on the item for returns. One shared condition would filter one of the two by
        // the wrong column.
        auto devolucoes = ObterFiltros(*pedido.Filtros(), true, ColunasExportacao(true));
        if (!devolucoes) return std::string();
        const std::string fator = Fator();
        const std::string empresa = std::to_string(EmpresaLogada());
        // The item's share of the invoice's freight and other expenses, in
        // proportion to its value (none when the invoice has no products total).
        const std::string parcela = relatorios::Razao("MN.valor_total", "MC.valor_total_produtos");
        // Writes one branch of the union; the column list is common to both, so their positions
        // always agree. The quantity arrives bare and is wrapped in sum() here, while the total
        // must bring its own aggregate. MN.pk_codigo in the GROUP BY keeps two items of the same
        // product on one invoice as separate lines. The comma joins act as inner joins, so an item
        // whose product, customer, city or country has no match is left out; the seller's name is
        // a subquery, and a seller not found only leaves it Null.
        auto parte = [&](const char* tabelaCabecalho, const char* tabelaItens, const char* data, const char* numero,
                         const std::string& quantidade, const std::string& total, const char* ordem,
                         const std::shared_ptr<cCondicao>& condicao) {
            return std::string("SELECT ") + data + " AS data_de_emissao, MN." + numero +
                   " AS numero_da_nota, MN.codigo_do_vendedor, (SELECT f.nome FROM funcionario f WHERE f.codigo = "
                   "MN.codigo_do_vendedor) AS vendedor, PD.codigo_grupo, PD.codigo AS codigo_do_produto, "
                   "PD.descricao AS nome_do_produto, MC.uf, CL.codigo, pais.nome_pais, CL.razao_social, "
                   "CL.codigo_cidade, CL.cgc, cidade.cidade AS municipio, MN.unidade, sum(" + quantidade +
                   ") AS quantidade, sum(MN.valor_unitario) AS valor_unitario, " + total +
                   " AS valor_total, MN.pk_codigo, '" + ordem + "' AS ordem FROM " + tabelaCabecalho + " MC, " +
                   tabelaItens + " MN, produto PD, cliente CL, cadastro_cidades cidade, tb_pais pais "
                   "WHERE MN.empresa = " + empresa + " AND MN.empresa = MC.empresa AND MN.sequencia = MC.sequencia "
                   "AND CL.codigo = "
                   "MC.codigo_do_cliente AND PD.codigo = MN.codigo_do_produto AND cidade.codigo = MC.codigo_cidade "
                   "AND cidade.fk_pais = pais.pk_pais" + comissoes::E(cCondicao::E(tipo, condicao)) + " GROUP BY " +
                   data + ", MN." + numero +
                   ", MN.pk_codigo, MN.codigo_do_vendedor, PD.codigo_grupo, PD.codigo, PD.descricao, CL.codigo, "
                   "CL.razao_social, CL.codigo_cidade, cidade.cidade, CL.cgc, MN.unidade, MC.uf, pais.nome_pais";
        };
        // An item the selling program left without a value still carries
        // its tax substitution and its share of the expenses.
        const std::string valor = relatorios::ValorOuZero("MN.valor_total");
        // Value plus tax substitution plus the proportional freight and expenses, cut and not
        // rounded at 12 decimals. An item of 200 with 10 of tax, on an invoice with 1000 of
        // products, 50 of freight and 20 of other expenses, gives 200 + 10 + 10 + 4 = 224. Each
        // nullable part has its own coalesce, because a single Null would turn the whole sum into
        // Null.
        const std::string totalVenda =
            "trunc(sum(" + valor + " + coalesce(MN.valor_icms_substituicao, 0) + " + parcela +
            " * coalesce(MC.frete, 0) + " + parcela + " * coalesce(MC.outras_despesas, 0)), 12)";
        // A return counts against the sales, so its total is negative, and it takes no share of
        // freight or expenses: 200 with 10 of tax gives -210.
        const std::string totalDevolucao = "sum((" + valor + " + coalesce(MN.valor_icms_substituicao, 0)) * -1)";
        // UNION ALL, because each line is an item and none may be merged with another. The letters
        // also do the sorting: ordem DESC places 'V' ahead of 'D'. Returns are dated by their
        // header's data_emissao_devolvida.
        return parte("movimento_cabecalho_nota_fiscal_saida", "movimento_nota_fiscal_saida", "MN.data_de_emissao",
                     "numero_da_nota", "MN.quantidade / " + fator, totalVenda, "V", vendas) +
               " UNION ALL " +
               parte("movimento_cabecalho_nota_fiscal_devolvida", "movimento_nota_fiscal_devolvida",
                     "MC.data_emissao_devolvida", "numero", "MN.quantidade * -1", totalDevolucao, "D", devolucoes);
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterComissaoDosParticipantePorItemVenda(int64_t idItem,
                                                                                                bool devolucao) {
    return Protege("ObterComissaoDosParticipantePorItemVenda", std::shared_ptr<rt::Collection>(), [&] {
        // Ordering by the participant row's key fixes which three are kept when there are more.
        // SqlParticipantesDaLinha repeats this selection inside the export statement, so joins,
        // order and the limit of 3 have to be changed in both, or the two export routes would give
        // different participants for the same line.
        return Lista("SELECT mcp.pk_movimento_comissao_participante, mcp.fk_participante, "
                     "mcp.percentual_participacao, mcp.valor_comissao_participante, ccp.nome "
                     "FROM tb_movimento_comissao_participante mcp INNER JOIN tb_movimento_comissao mc ON "
                     "mc.pk_movimento_comissao = mcp.fk_movimento_comissao INNER JOIN funcionario ccp ON ccp.codigo = "
                     "mcp.fk_participante WHERE " +
                         IgualA(devolucao ? "mc.fk_item_dev" : "mc.fk_item_venda", idItem) +
                         " ORDER BY mcp.pk_movimento_comissao_participante",
                     LeParticipante, 3);
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::PreencherDadosVendasComissaoParaArquivo(ado::Recordset& rs) {
    return Protege("PreencherDadosVendasComissaoParaArquivo", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto colecao = std::make_shared<rt::Collection>();
        for (int32_t n = 0; !rs.Eof(); rs.MoveNext(), ++n) {
            auto a = LinhaArquivo(rs);
            // A returned item's participants are those of its return's movement.
            const rt::Variant chave = rs("pk_codigo");
            // The key passes through a double, which holds whole numbers exactly up to 2^53. A
            // Null key is searched as 0. This is one query per line, which the cursor route avoids
            // by reading the participants along with the line.
            auto participantes = ObterComissaoDosParticipantePorItemVenda(
                chave.IsNull() ? 0 : static_cast<int64_t>(rt::CDbl(chave)), a->VendaDevolucao == "D");
            // As in the listing, one failed read gives up the whole result instead of exporting a
            // line without its participants.
            if (!participantes) return nullptr;
            a->colComissoes(participantes);
            colecao->Add(rt::Variant(rt::ObjectPtr(a)), rt::Variant(std::to_string(n)));
        }
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterDadosVendasComissaoParaArquivo(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return Protege("ObterDadosVendasComissaoParaArquivo", std::shared_ptr<rt::Collection>(), [&] {
        // The request is dereferenced at once, so the caller has to pass one that is set.
        const std::string linhas = ObterSQLDadosVendasComissaoParaArquivo(*dtoRelatorio);
        // An empty statement is passed on as it is; with the order appended it would no longer be
        // empty, and a refused build would be run as a broken query.
        return Relatorio(linhas.empty() ? linhas : linhas + kOrdemArquivo,
                         &cMapMovimentoComissao::PreencherDadosVendasComissaoParaArquivo);
    });
}

std::shared_ptr<LinhasRelatorio> cMapMovimentoComissao::LinhasDadosVendasComissaoParaArquivo(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    // Errors are reported under the name of the collection method, so both routes appear as the
    // same operation.
    return Protege("ObterDadosVendasComissaoParaArquivo", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
        const std::string linhas = ObterSQLDadosVendasComissaoParaArquivo(*dtoRelatorio);
        if (linhas.empty()) return nullptr;  // refused while building (reported)
        // The same lines, each with its participants, in the same order.
        const std::string sql =
            std::string("SELECT E.*, ") + SqlParticipantesDaLinha() + " FROM (" + linhas + ") E" + kOrdemArquivo;
        // The function captures nothing from the mapper and runs no query of its own: all it needs
        // is in the cursor's current row. The lines can therefore be made one at a time while the
        // cursor stays open, after this method has returned. The order is applied outside the
        // subquery E because an order inside it would not bind the outer result.
        return std::make_shared<LinhasEmCursor>(sql, [](ado::Recordset& rs) -> rt::ObjectPtr {
            auto a = LinhaArquivo(rs);
            a->colComissoes(ParticipantesDaLinha(campo::Texto(rs, "participantes")));
            return a;
        });
    });
}
