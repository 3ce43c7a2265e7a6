/*
 * Builds the sale object a printout needs from a document sequence and a print kind. ObterPedido
 * calls PreencherDPVenda, which reads one grouped header row, then the instalments, then the
 * lines, and each line gets its grid, lots, stock addresses, traceability and measure from queries
 * of its own. The print kind decides whether the outgoing invoice tables or the order tables are
 * read, and the same choice has to hold through all those steps because line keys from one table
 * are used to look up the others. Each result is closed before the next group of queries starts.
 */
#include <mappers/relatorios/vendas/cMapRelatoriosVenda.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/SubItensDocumento.h>

#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <vector>

// Registers the mapper under its ProgID, the text by which COM callers create it, so changing the
// string breaks those callers even though the C++ still builds.
COM_REGISTER_CLASS(cMapRelatoriosVenda, "Jarnel.cMapRelatoriosVenda");

cMapRelatoriosVenda::cMapRelatoriosVenda() : cMapeador("cMapRelatoriosVenda", Nivel::Nenhum) {}

namespace {

using T = eImpressaoVenda;

// Header, lines, stock addresses, traceability and measure of these kinds
// come from the outgoing invoice; of the others from the quote or order.
bool TabelasDaVenda(T tipo) {
    // The header, line and sub-item queries have to agree on this answer: a pk_codigo read from
    // movimento_nota_fiscal_saida is later matched against fk_item_saida, and one from
    // movimento_orcamento against fk_item_orcamento. A new print kind not listed here is read from
    // the order tables.
    return tipo == T::ImpressaoVenda || tipo == T::ImpressaoSeparacaoEstoquista || tipo == T::ReimpressaoVenda ||
           tipo == T::ReimpressaoSeparacao;
}
// The lots follow the invoice for these kinds only; a sale reprint reads
// them from its order by order number.
bool LotesDaVenda(T tipo) {
    return tipo == T::ImpressaoVenda || tipo == T::ImpressaoSeparacaoEstoquista || tipo == T::ReimpressaoSeparacao;
}

// Keys go into the SQL as number text through this one helper. The parameter is int64_t, so the
// int32_t sequences and item keys widen without loss.
std::string Numero(int64_t valor) { return cUtlGeral().sqlNumero("", 1, "", rt::Variant(valor)); }

// SELECT of the columns, then FROM ... WHERE, grouped by every column that
// is neither a total nor a constant.
std::string Agrupada(const std::vector<std::string>& colunas, const std::vector<std::string>& totais,
                     const std::string& origem) {
    // Each column is followed by a comma, so totais must hold at least one entry or the SELECT
    // list would end in a comma. The columns must also include one that is not a constant,
    // otherwise GROUP BY would be empty.
    std::string sql = "SELECT ", grupo;
    for (const auto& c : colunas) {
        sql += c + ", ";
        // GROUP BY takes the expression without its alias: "MCN.hora_saida AS hora" gives
        // "MCN.hora_saida". A column with no " AS " is kept whole, because find then returns npos
        // and substr runs to the end. The split is at the first " AS ", so an expression such as a
        // CAST(x AS type) would be cut short.
        const std::string expressao = c.substr(0, c.find(" AS "));
        // Constants such as "'I'" and "0" are selected but not grouped. PostgreSQL reads a bare
        // integer in GROUP BY as a position in the SELECT list, so grouping by 0 would make the
        // query fail.
        if (expressao.front() == '\'' || rt::IsNumeric(rt::Variant(expressao))) continue;
        grupo += (grupo.empty() ? "" : ", ") + expressao;
    }
    for (size_t i = 0; i < totais.size(); ++i) sql += (i ? ", " : "") + totais[i];
    return sql + " " + origem + " GROUP BY " + grupo;
}

// A date column as the dd/mm/yyyy text the printouts carry.
std::string DataTexto(ado::Recordset& rs, std::string_view coluna) { return DataCurta(campo::Data(rs, coluna)); }

// The emission moment: the day of data_de_emissao at the time of hora (a
// "hh:mm:ss" text); the day alone when no time was written.
rt::Date Emissao(ado::Recordset& rs) {
    const rt::Date dia = campo::Data(rs, "data_de_emissao");
    const std::string hora = rt::Trim(campo::Texto(rs, "hora"));
    // Both parts are joined as text and parsed again: 01/06/2024 with "14:30:00" becomes
    // "01/06/2024 14:30:00". A zero date is returned as it is, so a time never gets attached to a
    // missing day.
    if (dia.IsZero() || hora.empty()) return dia;
    return rt::CDate(rt::Variant(DataCurta(dia) + " " + hora));
}

}  // namespace

// A null from PreencherDPVenda, which means the header query gave no recordset, is turned into an
// empty cDPVenda. A caller can therefore use the result without a null test and tell an unread
// sale by its Sequencia of 0. The number passed in is used as the document's sequence, not as its
// order or invoice number.
std::shared_ptr<cDPVenda> cMapRelatoriosVenda::ObterPedido(int32_t& lngNumero, eImpressaoVenda& eTipoImpressao) {
    return Protege("ObterPedido", std::make_shared<cDPVenda>(), [&] {
        auto venda = PreencherDPVenda(lngNumero, eTipoImpressao);
        return venda ? venda : std::make_shared<cDPVenda>();
    });
}

// Reads the header first because the later steps depend on it: the status chooses where the
// instalments come from, and the order number is needed to find the lots of some kinds. Both
// header queries give their columns the same aliases, so one block of assignments serves invoices
// and orders alike.
std::shared_ptr<cDPVenda> cMapRelatoriosVenda::PreencherDPVenda(int32_t sequencia, eImpressaoVenda tipo) {
    return Protege("PreencherDPVenda", std::shared_ptr<cDPVenda>(), [&]() -> std::shared_ptr<cDPVenda> {
        auto rs = Consulta(ObterSQLPedido(sequencia, tipo));
        if (!rs) return nullptr;
        // Only the first row; none (an unknown sequence, an order without
        // lines) fails here with "no current record".
        auto venda = std::make_shared<cDPVenda>();
        auto& v = *venda;
        // The key it was read by: an empty sale (nothing read) keeps 0.
        v.Sequencia = sequencia;
        auto& r = *rs;
        v.NumeroDocumento = campo::Longo(r, "numero_nf");
        v.NumeroPedido = campo::Longo(r, "numero_pedido");
        v.Status = campo::Texto(r, "status");
        // Just the exact text "S" means delivery. For an invoice the column comes from the order
        // through a LEFT JOIN, so a sale without an order row is not marked for delivery.
        v.Entregar = campo::Texto(r, "entrega") == "S";
        auto cliente = v.Cliente();
        cliente->Codigo = campo::Longo(r, "codigo_do_cliente");
        auto pessoa = cliente->DPPessoa();
        pessoa->RazaoSocial = campo::Texto(r, "nome_do_cliente");
        pessoa->NomeFantasia = campo::Texto(r, "nome_fantasia");
        pessoa->Telefone(campo::Texto(r, "telefone"));
        pessoa->Endereco = campo::Texto(r, "endereco");
        pessoa->Bairro = campo::Texto(r, "bairro");
        pessoa->CNPJ(campo::Texto(r, "cgc"));
        // The client's kind is a number in the client table and a text in the
        // order header.
        pessoa->TipoPessoa = static_cast<eTipoPessoa>(Inteiro(campo::Texto(r, "pessoa")));
        pessoa->InscricaoEstadual = campo::Texto(r, "inscricao_estadual");
        auto cidade = pessoa->DPCidade();
        cidade->Descricao = campo::Texto(r, "cidade");
        cidade->Estado = campo::Texto(r, "uf");
        cidade->CEP(campo::Texto(r, "cep"));
        cliente->Grupo = campo::Texto(r, "nome_grupo_cliente");
        v.CodigoVendedor = campo::Longo(r, "codigo_do_vendedor");
        v.Vendedor = campo::Texto(r, "nome_do_vendedor");
        v.CodigoResponsavelServico = campo::Longo(r, "codigo_servico");
        v.ResponsavelServico = campo::Texto(r, "nome_servico");
        // The route comes from a LEFT JOIN in the invoice query and may be null. The property is
        // then left at its initial value, as is the carrier's name below.
        if (!r("nome_rota").IsNull()) v.Rota = campo::Texto(r, "nome_rota");
        v.EnderecoEntrega = campo::Texto(r, "endereco_entrega");
        v.Transportadora()->Codigo = campo::Longo(r, "codigo_transportadora");
        if (!r("nome_transportadora").IsNull()) v.Transportadora()->Nome = campo::Texto(r, "nome_transportadora");
        v.QtdItens = campo::Duplo(r, "qtditens");
        v.Quantidades = campo::Duplo(r, "quantidades");
        v.TotalProdutos = campo::Duplo(r, "total_produtos");
        v.Ipi = campo::Duplo(r, "total_ipi");
        v.Frete = campo::Duplo(r, "frete");
        v.Total = campo::Duplo(r, "total_da_nota");
        // Two amounts are printed as one: substitution ICMS of 12.50 and other expenses of 3.00
        // give 15.50. IPI and freight are kept in properties of their own and are not part of this
        // sum.
        v.Impostos = campo::Duplo(r, "impostos") + campo::Duplo(r, "outras_despesas");
        v.CodigoFormaPagamento = campo::Longo(r, "tipo_do_documento");
        v.FormaPagamento = campo::Texto(r, "nome_documento");
        // A cancelled order prints the reason for the cancellation in place of its notes. The
        // column descricaocancelamento exists in the order query alone; the invoice query fixes
        // status to 'I', so it never gets to this read. Giving the invoice query a real status
        // would require adding the column there too.
        v.Observacao = v.Status != "CA" ? campo::Texto(r, "observacoes") : campo::Texto(r, "descricaocancelamento");
        v.DataEmissao = Emissao(r);
        // Everything needed from the header row has been copied by now. The steps below run
        // further queries, so nothing may be read from r after this.
        r.Close();

        v.Parcelamento(PreencherDPParcelamento(sequencia, v.Status));
        PreencherDPItensVenda(v.NumeroPedido, sequencia, tipo, v);
        return venda;
    });
}

// Returns SQL that yields one row per document: the lines are joined just to be counted and
// summed, and the grouping folds them back into the header. The inner join to the lines means a
// document without lines gives no row at all. Any column added to either branch that
// PreencherDPVenda reads without a condition must be added to the other under the same alias.
std::string cMapRelatoriosVenda::ObterSQLPedido(int32_t sequencia, eImpressaoVenda tipo) {
    return Protege("ObterSQLPedido", std::string(), [&] {
        const std::string seq = Numero(sequencia);
        // Every store numbers its documents: the logged-in store's.
        const std::string empresa = Numero(EmpresaLogada());
        if (TabelasDaVenda(tipo)) {
            // Invoice branch. The amounts come from the invoice header, while the count and
            // quantities come from its lines. Quantities are converted by the factor before
            // summing, so lines of 24 with factor 12 and 5 with factor 1 add up to 2 + 5 = 7.
            return Agrupada(
                {"MCN.numero_orcamento AS numero_pedido", "'I' AS status", "MCN.codigo_do_cliente",
                 "MCN.nome_do_cliente", "MCN.endereco", "MCN.bairro", "MCN.cidade", "MCN.uf", "MCN.cgc", "MCN.cep",
                 "MCN.inscricao_estadual", "CL.pessoa", "GC.descricao AS nome_grupo_cliente", "MCN.codigo_do_vendedor",
                 "MCN.nome_do_vendedor", "MCN.data_de_emissao", "MCN.hora_saida AS hora", "0 AS codigo_servico",
                 "'' AS nome_servico", "MCN.forma_pagamento AS tipo_do_documento", "CP.descricao AS nome_documento",
                 "MCN.observacoes", "ROT.descricao AS nome_rota", "MCO.endereco_entrega", "MCN.codigo_transportadora",
                 "TRAN.nome AS nome_transportadora", "MCN.valor_total_produtos AS total_produtos",
                 "MCN.valor_icms_substituicao AS impostos", "MCN.outras_despesas", "MCN.valor_ipi AS total_ipi",
                 "MCN.frete", "MCN.total_da_nota", "MCN.numero_nf", "CL.nome_fantasia", "CL.telefone", "MCO.entrega"},
                {"count(MN.pk_codigo) AS qtditens", "sum(MN.quantidade / " + relatorios::Fator("MN.fator_conversao") + ") AS quantidades"},
                "FROM movimento_cabecalho_nota_fiscal_saida MCN "
                "INNER JOIN movimento_nota_fiscal_saida MN ON MN.empresa = MCN.empresa AND MN.sequencia = "
                "MCN.sequencia "
                "INNER JOIN condicao_pagamento CP ON MCN.forma_pagamento = CP.codigo "
                "INNER JOIN cliente CL ON MCN.codigo_do_cliente = CL.codigo "
                "LEFT JOIN cadastro_rotas ROT ON ROT.codigo = CL.codigo_rota "
                "LEFT JOIN grupo_clientes GC ON GC.codigo = CL.codigo_grupo_cliente "
                "LEFT JOIN transportadora TRAN ON TRAN.codigo = MCN.codigo_transportadora "
                // The delivery is the order's: the sale of an order has its sequence.
                "LEFT JOIN movimento_cabecalho_orcamento MCO ON MCO.empresa = MCN.empresa AND MCO.sequencia = "
                "MCN.sequencia "
                "WHERE MCN.empresa = " + empresa + " AND MCN.sequencia = " + seq);
        }
        // Order branch. Here the product total and IPI are summed from the lines, whereas freight
        // and the document total are taken from the header. The invoice is a LEFT JOIN on the same
        // sequence, so an order not yet invoiced still prints, with no invoice number.
        return Agrupada(
            {"MCO.numero_pedido", "MCO.status", "MCO.codigo_do_cliente", "MCO.nome_do_cliente", "MCO.endereco",
             "MCO.bairro", "MCO.cidade", "MCO.uf", "MCO.cgc", "MCO.cep", "MCO.inscricao_estadual", "MCO.pessoa",
             "MCO.nome_grupo_cliente", "MCO.codigo_do_vendedor", "MCO.nome_do_vendedor", "MCO.data_de_emissao",
             "MCO.hora", "MCO.codigo_servico", "MCO.nome_servico", "MCO.tipo_do_documento", "MCO.nome_documento",
             "MCO.observacoes", "MCO.nome_rota", "MCO.endereco_entrega", "MCO.codigo_transportadora",
             "TRAN.nome AS nome_transportadora", "MCO.total_icmssubstituicao AS impostos", "MCO.outras_despesas",
             "MCO.frete", "MCO.total_da_nota", "MCNFS.numero_nf", "CL.nome_fantasia", "CL.telefone", "MCO.entrega",
             "MC.descricao AS descricaocancelamento"},
            {"count(MO.ordem_item) AS qtditens", "sum(MO.quantidade / " + relatorios::Fator("MO.fator_conversao") + ") AS quantidades",
             "sum(MO.valor_total) AS total_produtos", "SUM(MO.valor_ipi) AS total_ipi"},
            "FROM movimento_cabecalho_orcamento MCO "
            "LEFT JOIN transportadora TRAN ON TRAN.codigo = MCO.codigo_transportadora "
            "INNER JOIN movimento_orcamento MO ON MO.empresa = MCO.empresa AND MO.sequencia = MCO.sequencia "
            "LEFT JOIN movimento_cabecalho_nota_fiscal_saida MCNFS ON MCNFS.empresa = MCO.empresa AND "
            "MCNFS.sequencia = MCO.sequencia "
            "INNER JOIN cliente CL ON CL.codigo = MCO.codigo_do_cliente "
            // One reason per order: the table keeps no date, the row written
            // last is the latest.
            "LEFT JOIN LATERAL (SELECT M.descricao FROM tb_motivo_cancelamento M WHERE M.fk_cancelamento = "
            "MCO.sequencia ORDER BY M.ctid DESC LIMIT 1) MC ON TRUE "
            "WHERE MCO.empresa = " + empresa + " AND MCO.sequencia = " + seq);
    });
}

// Returns the instalments in the order the query gives them, or null when there is no recordset. A
// document without instalments gives an empty collection instead, so the two cases stay distinct.
std::shared_ptr<rt::Collection> cMapRelatoriosVenda::PreencherDPParcelamento(int32_t sequencia,
                                                                            const std::string& status) {
    return Protege("PreencherDPParcelamento", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        auto rs = Consulta(ObterSQLParcelamento(sequencia, status));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) -> rt::ObjectPtr {
            auto p = std::make_shared<cDPVendaParcelamento>();
            p->NumeroDocumento = campo::Texto(r, "numerodocumento");
            p->DataVencimento = DataTexto(r, "datavencimento");
            p->ValorVencimento = campo::Duplo(r, "valorvencimento");
            return p;
        });
    });
}

std::string cMapRelatoriosVenda::ObterSQLParcelamento(int32_t sequencia, const std::string& status) {
    return Protege("ObterSQLParcelamento", std::string(), [&]() -> std::string {
        const std::string seq = Numero(sequencia);
        // The status is trimmed before the comparison, so a padded "O " still takes the payment
        // plan. Invoices arrive here with the constant "I" and therefore read their receivable
        // titles.
        const std::string s = rt::Trim(status);
        // An open order or quote has no titles yet: its payment term's plan.
        if (s == "O" || s == "V")
            return "SELECT '' AS numerodocumento, PA.vencimento AS datavencimento, PA.valor_parcela AS "
                   "valorvencimento FROM prazo_medio PA INNER JOIN movimento_cabecalho_orcamento MCO ON "
                   "MCO.codigo_prazo_medio = PA.codigo WHERE MCO.empresa = " + Numero(EmpresaLogada()) +
                   " AND MCO.sequencia = " + seq;
        // The test for a sequence above 0 keeps a document with sequence 0 from collecting titles
        // that are stored with 0 there. Sorting by title number and then due date gives the
        // instalments a steady order on paper.
        return "SELECT DR.numero_da_duplicata AS numerodocumento, DR.data_do_vencimento AS datavencimento, "
               "DR.valor_do_vencimento AS valorvencimento FROM duplicata_receber DR WHERE DR.empresa = " +
               Numero(EmpresaLogada()) + " AND DR.sequencia_nf = " + seq + " AND DR.sequencia_nf > 0 ORDER BY DR.numero_da_duplicata, DR.data_do_vencimento";
    });
}

// Has two results: the discount setting is stored in parametros_, and the return value tells
// whether lines are sorted by stock location. It must run before parametros_ is read for a
// document.
bool cMapRelatoriosVenda::ObterParametrosSistemas() {
    return Protege("ObterParametrosSistemas", false, [&] {
        // The logged-in company's own row; another store's settings are not
        // this one's (a store without a row keeps the defaults).
        const std::string daLoja = " WHERE fk_empresa = " + Numero(EmpresaLogada());
        // Reset first, because the mapper can be used for several documents: if the store has no
        // row or the query gives no recordset, the setting of the previous call must not remain.
        parametros_.AplicarDescontoTotalProduto = false;
        auto rs = Consulta("SELECT aplicar_desconto_total_produto FROM dados_impressora" + daLoja, 1);
        if (rs && !rs->Eof()) parametros_.AplicarDescontoTotalProduto = campo::Longo(*rs, "aplicar_desconto_total_produto") != 0;
        if (rs) rs->Close();
        auto ordemRs = Consulta("SELECT pedido_ordem_localizacao FROM dados_impressora" + daLoja, 1);
        bool porLocalizacao = false;
        if (ordemRs && !ordemRs->Eof()) porLocalizacao = campo::Longo(*ordemRs, "pedido_ordem_localizacao") != 0;
        if (ordemRs) ordemRs->Close();
        return porLocalizacao;
    });
}

// Builds the line query for either table from one template, with L as the alias MN or MO. Both
// variants return the same column names, so PreencherDPItensVenda reads them without knowing which
// table was used.
std::string cMapRelatoriosVenda::ObterSQLItensPedido(int32_t sequencia, eImpressaoVenda tipo, bool ordemLocalizacao) {
    return Protege("ObterSQLItensPedido", std::string(), [&] {
        const bool venda = TabelasDaVenda(tipo);
        const std::string L = venda ? "MN" : "MO";
        const std::string fator = relatorios::Fator(L + ".fator_conversao");
        // Quantity is divided by the conversion factor, and for invoices the unit price is
        // multiplied by it so that the product stays the same: 24 units at 2.00 with factor 12
        // print as 2 at 24.00, still 48.00. An order's unit price is printed as stored.
        std::string sql = "SELECT " + L + (venda ? ".numero_da_nota AS numero_pedido, " : ".numero_pedido, ") + L +
                          ".codigo_do_produto, PROD.referencia, " +
                          // A line whose product row is gone prints its own description.
                          (venda ? "COALESCE(PROD.descricao, MN.nome_do_produto) AS nome_do_produto, "
                                 : "MO.nome_do_produto, ") +
                          "MAR.descricao AS marca, " + L + ".pk_codigo, " + L + ".unidade, " + L + ".quantidade / " +
                          fator + " AS quantidade, " + L + ".fator_conversao, " + L + ".valor_unitario" +
                          (venda ? " * " + fator : std::string()) + " AS valor_unitario, " + L +
                          ".desconto_produto, " + L + ".desconto_pe, " + L + ".valor_total, " + L +
                          ".locacao AS localizacao FROM " +
                          (venda ? "movimento_nota_fiscal_saida MN" : "movimento_orcamento MO") +
                          " LEFT JOIN produto PROD ON PROD.codigo = " + L + ".codigo_do_produto "
                          // A product without a brand still prints its line (the
                          // totals count it), with an empty brand.
                          "LEFT JOIN tb_marca MAR ON PROD.fk_marca = MAR.pk_marca WHERE " + L +
                          ".empresa = " + Numero(EmpresaLogada()) + " AND " + L + ".sequencia = " + Numero(sequencia);
        // Location order sorts by the product's locacao_1, while the location printed is the
        // line's own locacao. The line key comes second, so lines sharing a location keep a fixed
        // order.
        return sql + (ordemLocalizacao ? " ORDER BY PROD.locacao_1 , " + L + ".pk_codigo" : " ORDER BY " + L + ".pk_codigo");
    });
}

// Fills the sale's lines and adds up its discount. The discount is accumulated onto venda, so it
// must be called once on a newly created sale; a second call would count every discount twice and
// reuse the keys of the lines.
bool cMapRelatoriosVenda::PreencherDPItensVenda(int32_t numeroPedido, int32_t sequencia, eImpressaoVenda tipo,
                                               cDPVenda& venda) {
    return Protege("PreencherDPItensVenda", false, [&] {
        // This call also loads parametros_, so it has to stay ahead of the next statement, which
        // reads the discount setting from there.
        const bool porLocalizacao = ObterParametrosSistemas();
        const bool descontoTotal = parametros_.AplicarDescontoTotalProduto;
        const bool orcamento = tipo == T::ImpressaoOrcamento || tipo == T::ReimpressaoOR;
        auto rs = Consulta(ObterSQLItensPedido(sequencia, tipo, porLocalizacao));
        if (!rs) return false;
        std::vector<std::shared_ptr<cDPVendaItem>> itens;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto& r = *rs;
            auto item = std::make_shared<cDPVendaItem>();
            item->Codigo = campo::Longo(r, "pk_codigo");
            item->CodigoProduto = campo::Texto(r, "codigo_do_produto");
            item->DescricaoProduto = campo::Texto(r, "nome_do_produto");
            item->Marca = campo::Texto(r, "marca");
            const double fator = campo::Duplo(r, "fator_conversao");
            // A factor above 1 is shown with the unit: "CX" with factor 12 prints as "CX C/12". A
            // factor of 1, or an empty one read as 0, leaves the unit alone.
            item->Unidade = campo::Texto(r, "unidade") + (fator > 1 ? " C/" + rt::CStr(rt::Variant(fator)) : "");
            item->Quantidade = campo::Duplo(r, "quantidade");
            item->ValorUnitario = campo::Duplo(r, "valor_unitario");
            item->Total = campo::Duplo(r, "valor_total");
            item->Localizacao = campo::Texto(r, "localizacao");
            item->CodigoReferencia = campo::Texto(r, "referencia");
            const double q = item->Quantidade, dp = campo::Duplo(r, "desconto_produto"),
                         dpe = campo::Duplo(r, "desconto_pe");
            // With the setting on, a line shows its whole discount and the sale adds up what the
            // lines show. For quantity 3, desconto_produto 2 and desconto_pe 5, a quote gives 3 x
            // 2 + 5 = 11; the other kinds leave desconto_pe out and give 6.
            if (descontoTotal) {
                item->Desconto = q * dp + (orcamento ? dpe : 0.0);
                venda.Desconto += item->Desconto;
            } else {
                // With the setting off, the line shows desconto_produto as stored, not multiplied
                // by the quantity, so the printed line discounts need not add up to the sale's.
                // With the same numbers the line shows 2 while the sale gains 11.
                item->Desconto = dp;
                venda.Desconto += dpe != dp ? q * dp + dpe : dp;
            }
            itens.push_back(item);
        }
        rs->Close();

        // Every line read and the result closed before the sub-queries.
        int32_t n = 0;
        // Grid and lots are looked up by product, so two lines of the same product each carry the
        // same sets. Addresses, traceability and measure use the line's own key and differ from
        // line to line.
        for (auto& item : itens) {
            item->ItensGrade(ObterMovimentosGrade(sequencia, item->CodigoProduto));
            item->ItensLote(ObterMovimentosLote(numeroPedido, item->CodigoProduto, sequencia, tipo));
            item->ItensEndereco(ObterEnderecosEstoque(item->Codigo, item->CodigoProduto, tipo));
            item->ItensRastreabilidade(ObterRastreabilidade(item->Codigo, tipo));
            item->AlturaLargura = ObterAlturaLarguraItem(item->Codigo, tipo);
            // Lines are keyed by their position as text, "1", "2" and so on, in the order of the
            // query. Changing the sort therefore changes which line a key refers to.
            venda.Itens()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++n)));
        }
        return true;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterMovimentosGrade(int32_t sequencia, const std::string& produto) {
    return Protege("ObterMovimentosGrade", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const std::string seq = Numero(sequencia);
        // The same grid lines serve the order and the sale of one sequence.
        auto rs = Consulta(subitens::SqlGrade("(mesg.seq_orcamento = " + seq + " OR mesg.seq_saida = " + seq + ")",
                                              cUtlGeral::TextoCitado(produto)));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaGrade);
    });
}

// Finds a product's lots in one of two ways: by the document's sequence for the kinds in
// LotesDaVenda, otherwise by order number. In the second way sequencia is not used; the order
// header found by numeroPedido supplies the sequence the lots must have.
std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterMovimentosLote(int32_t numeroPedido, const std::string& produto,
                                                                        int32_t sequencia, eImpressaoVenda tipo) {
    return Protege("ObterMovimentosLote", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // Each lot row once, however many lines of the product the document
        // has: the lines only tell that the product is on it.
        const std::string produtoSql = cUtlGeral::TextoCitado(produto);
        // The lots of the logged-in store's document: another store's
        // document of the same sequence has lots of its own. A lot written
        // without its store is taken as this store's, as it always was.
        const std::string empresa = Numero(EmpresaLogada());
        // The store test is in parentheses so that the alternative for lots without a store is
        // still bound by the sequence and product conditions added after it.
        std::string sql = "SELECT ML.numero_lote, ML.data_vencimento, ML.qtde_da_nota FROM movimento_lote ML WHERE "
                          "(ML.empresa = " + empresa + " OR ML.empresa IS NULL) AND ";
        // A sale reprint is the one kind that reads its lines from the invoice but takes the
        // second branch here. Its numeroPedido is the order number stored in the invoice header.
        if (LotesDaVenda(tipo))
            sql += "ML.sequencia = " + Numero(sequencia) + " AND ML.codigo_produto = " + produtoSql +
                   " AND EXISTS (SELECT 1 FROM movimento_nota_fiscal_saida MN WHERE MN.empresa = " + empresa +
                   " AND MN.sequencia = ML.sequencia AND ML.codigo_produto = MN.codigo_do_produto) AND EXISTS "
                   "(SELECT 1 FROM movimento_cabecalho_nota_fiscal_saida MCN WHERE MCN.empresa = " + empresa +
                   " AND MCN.sequencia = ML.sequencia)";
        else
            sql += "ML.codigo_produto = " + produtoSql +
                   " AND EXISTS (SELECT 1 FROM movimento_orcamento MO WHERE MO.empresa = " + empresa +
                   " AND MO.sequencia = ML.sequencia AND MO.codigo_do_produto = ML.codigo_produto) AND EXISTS "
                   "(SELECT 1 FROM movimento_cabecalho_orcamento MCO WHERE MCO.empresa = " + empresa +
                   " AND MCO.sequencia = ML.sequencia AND MCO.numero_pedido = " + Numero(numeroPedido) + ")";
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaLote);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterEnderecosEstoque(int32_t item, const std::string& produto,
                                                                          eImpressaoVenda tipo) {
    return Protege("ObterEnderecosEstoque", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // Invoice lines and order lines are numbered in separate tables, so the same pk_codigo can
        // occur in both. The column compared must belong to the table the line was read from, or
        // the addresses of an unrelated line would print.
        auto rs = Consulta(subitens::SqlEnderecos(
            "MEE." + std::string(TabelasDaVenda(tipo) ? "fk_item_saida" : "fk_item_orcamento") + " = " + Numero(item),
            cUtlGeral::TextoCitado(produto), Numero(EmpresaLogada())));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaEndereco);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosVenda::ObterRastreabilidade(int32_t item, eImpressaoVenda tipo) {
    return Protege("ObterRastreabilidade", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The line key and the movement kinds are switched together, for the same reason as with
        // the addresses: an order line's key must not be compared with fk_item_saida.
        auto rs = Consulta(subitens::SqlRastreabilidade(
            TabelasDaVenda(tipo) ? "RMD.tipo_movimentacao = 'S' AND RMD.fk_item_saida = " + Numero(item)
                                 : "RMD.tipo_movimentacao IN ('OR', 'PA') AND RMD.fk_item_orcamento = " + Numero(item)));
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, subitens::LinhaRastreabilidade);
    });
}

// Returns null when there is no recordset, but an object with its initial values when the line has
// no measure stored. Callers that need to know whether a measure exists have to look at its
// contents, not just at the pointer.
std::shared_ptr<cDPAlturaLarguraItem> cMapRelatoriosVenda::ObterAlturaLarguraItem(int32_t item, eImpressaoVenda tipo) {
    return Protege("ObterAlturaLarguraItem", std::shared_ptr<cDPAlturaLarguraItem>(),
                   [&]() -> std::shared_ptr<cDPAlturaLarguraItem> {
        // A cancellation measures the cancelled line that repeats the order line.
        const bool cancelamento = tipo == T::ImpressaoCancelamento;
        const int32_t chave = cancelamento ? ObterItemCancelado(item) : item;
        // fk_item holds keys of three different line tables, and tipo_movimento tells which one is
        // meant. The letter must therefore match the key chosen just above: the cancelled line's
        // key goes with 'C', the invoice line's with 'S' and the order line's with 'O'.
        const char* tipoMovimento = cancelamento ? "'C'" : TabelasDaVenda(tipo) ? "'S'" : "'O'";
        auto rs = Consulta("SELECT * FROM tb_altura_largura_item WHERE fk_item = " + Numero(chave) +
                               " AND tipo_movimento = " + tipoMovimento, 1);
        if (!rs) return nullptr;
        auto medida = std::make_shared<cDPAlturaLarguraItem>();
        if (!rs->Eof()) {
            medida->Movimentacao = campo::Longo(*rs, "fk_movimento");
            // Keeps the key the caller asked for. For a cancellation that is the order line's key,
            // although the measure was found through the cancelled line's.
            medida->CodigoItem = item;
            medida->TipoMovimento = campo::Texto(*rs, "tipo_movimento");
            medida->Quantidade = campo::Duplo(*rs, "quantidade");
            medida->Altura = campo::Duplo(*rs, "altura");
            medida->Largura = campo::Duplo(*rs, "largura");
        }
        rs->Close();
        return medida;
    });
}

// Translates an order line's key into that of its cancelled copy, or 0 when there is none. No
// column links the two in this query, so they are matched by value; if an order has two identical
// lines, both lead to the same first match.
int32_t cMapRelatoriosVenda::ObterItemCancelado(int32_t itemOrcamento) {
    return Protege("ObterItemCancelado", int32_t{0}, [&] {
        // The cancelled line is the order line's copy: every value equal, an
        // empty discount matching an empty one.
        auto rs = Consulta(
            "SELECT MNFC.pk_codigo FROM movimento_nota_fiscal_cancelada MNFC INNER JOIN movimento_orcamento MO ON "
            "MNFC.sequencia = MO.sequencia AND MNFC.codigo_do_produto = MO.codigo_do_produto AND MNFC.quantidade = "
            "MO.quantidade AND MNFC.valor_unitario = MO.valor_unitario AND MNFC.fator_conversao IS NOT DISTINCT FROM "
            "MO.fator_conversao AND MNFC.valor_total = MO.valor_total AND MNFC.desconto_pe IS NOT DISTINCT FROM "
            "MO.desconto_pe AND MNFC.desconto_produto IS NOT DISTINCT FROM MO.desconto_produto WHERE MO.pk_codigo = " +
                Numero(itemOrcamento),
            1);
        if (!rs) return int32_t{0};
        const int32_t chave = rs->Eof() ? 0 : campo::Longo(*rs, "pk_codigo");
        rs->Close();
        return chave;
    });
}
