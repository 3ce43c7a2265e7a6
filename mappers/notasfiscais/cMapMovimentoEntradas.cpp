/*
 * Reads incoming invoices and returns from the database and hands them to the screens and reports
 * as objects. It serves three uses: the latest purchases of one product, the incoming side of the
 * PIS/COFINS report, and the entry report with its items. The two reports come in two forms, a
 * filled collection or a LinhasRelatorio read through a cursor, and both forms share one statement
 * and one row function. In the entry report, ObterFiltros feeds SqlNotaFiscalEntrada, whose rows
 * NotaDaLinha converts, fetching the items when asked. The queries are limited to the store given
 * by EmpresaLogada.
 */
#include <mappers/notasfiscais/cMapMovimentoEntradas.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/notasfiscais/PisCofins.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/listagens/cDPMovimentoEntrada.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelNotaFiscalEntradaItem.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cMapMovimentoEntradas, "Jarnel.cMapMovimentoEntradas");

cMapMovimentoEntradas::cMapMovimentoEntradas() : cMapeador("cMapMovimentoEntradas", Nivel::Nenhum) {}

namespace {

// Null and empty values become "" before CStr is reached. NotaDaLinha uses it for the grouping
// ids, which hold a supplier code or a billing form code depending on the chosen grouping.
std::string Texto(const rt::Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : rt::CStr(v); }

}  // namespace

// Fills colGeral with the purchases of the product that ValorDaConsultaRapida takes from the dto.
// The result is false both when there is no recordset and when there are no rows, and in either
// case colGeral is left as it was.
bool cMapMovimentoEntradas::MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) {
    return Protege("MontaConsultaAnaliseCompras", false, [&] {
        auto& dto = *dtoTela;
        const std::string produto = compras::ValorDaConsultaRapida(dto);
        // Newest entries come first, and sequencia settles ties within a date: of two invoices
        // entered on the same day with sequences 40 and 41, 41 is listed first. For custoanterior,
        // with cost changes on 1 and 10 March and an entry on 5 March, the subquery picks the cost
        // of 1 March; with no change up to the entry date it yields NULL.
        auto rs = Consulta(
            "SELECT MCN.numero, MCN.serie, MCN.modelo_nf, MCN.data_de_entrada, MCN.codigo_do_fornecedor, "
            "MCN.data_chegada, FO.razao_social, MN.quantidade, MN.valor_unitario, MN.preco_custo, MN.pk_codigo, "
            "MN.codigo_do_produto, PD.aliquota_estadual, "
            // The cost in force at the entry: the latest change not after it.
            "(SELECT VP.custo FROM variacao_preco VP WHERE VP.codigo = MN.codigo_do_produto AND VP.data_alteracao "
            "<= MCN.data_de_entrada ORDER BY VP.data_alteracao DESC LIMIT 1) AS custoanterior "
            "FROM movimento_cabecalho_nota_fiscal_entrada MCN INNER JOIN movimento_nota_fiscal_entrada MN "
            "ON MN.empresa = MCN.empresa AND MN.sequencia = MCN.sequencia "
            // A purchase whose supplier row is gone is still one of the
            // last purchases: it shows with the supplier's name empty.
            "LEFT JOIN fornecedor FO ON FO.codigo = MCN.codigo_do_fornecedor "
            "INNER JOIN produto PD ON PD.codigo = MN.codigo_do_produto "
            "WHERE MCN.empresa = " + std::to_string(EmpresaLogada()) +
                " AND MN.codigo_do_produto = " + Utl().sqlTexto("", 2, "", produto) +
                " ORDER BY MCN.data_de_entrada DESC, MCN.sequencia DESC",
            10);
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto colecao = dto.colGeral();
        // One cDPMovimentoEntrada is made per item line, not per invoice, so an invoice that holds
        // the product on two lines appears twice, each time with a single item.
        for (; !rs->Eof(); rs->MoveNext()) {
            auto entrada = std::make_shared<cDPMovimentoEntrada>();
            auto mov = entrada->Movimentacao();
            auto notas = mov->DPNotas();
            notas->DataEmissao = campo::Data(*rs, "data_de_entrada");
            notas->NumeroNota = campo::Longo(*rs, "numero");
            notas->Serie = campo::Texto(*rs, "serie");
            notas->Modelo = campo::Texto(*rs, "modelo_nf");
            entrada->DataChegada = campo::Data(*rs, "data_chegada");
            entrada->DPFornecedor()->Codigo = campo::Longo(*rs, "codigo_do_fornecedor");
            entrada->DPFornecedor()->DPPessoa()->RazaoSocial = campo::Texto(*rs, "razao_social");
            // The item's primary key serves as the collection key because it differs on each line,
            // while the invoice number would repeat for two lines of one invoice. It is read as
            // text for the key and as a number for Identificador.
            const std::string chave = campo::Texto(*rs, "pk_codigo");
            mov->Identificador = campo::Longo(*rs, "pk_codigo");
            auto item = std::make_shared<cDPItemMovimentacao>();
            auto p = item->cDPProduto();
            p->Codigo = campo::Texto(*rs, "codigo_do_produto");
            p->CodTributacao = campo::Longo(*rs, "aliquota_estadual");
            item->ValorLiquido = campo::Moeda(*rs, "valor_unitario");
            item->Quantidade = campo::Moeda(*rs, "quantidade");
            p->DadosProduto()->CustoNormal = campo::Moeda(*rs, "preco_custo");
            // The two costs go to different places: CustoNormal holds the cost recorded on this
            // purchase line, and PrecoTabela the cost found by the custoanterior subquery.
            p->VariacaoPreco()->PrecoTabela = campo::Moeda(*rs, "custoanterior");
            mov->ItemMovimentacao()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(chave));
            colecao->Add(rt::Variant(rt::ObjectPtr(entrada)), rt::Variant(chave));
        }
        rs->Close();
        return true;
    });
}

namespace {

// The incoming invoices' part and the returned invoices' part of the PIS/COFINS report.
std::string SqlPisCofinsEntradas(dtoRelPisCofins& dto, cUtlGeral& utl, int32_t empresa) {
    // Each Parte is filled by position, so the strings must follow the order of the struct's
    // fields; swapping two of them would still compile. The period applies to the entry date for
    // incoming invoices and to the issue date for returned ones. The final "" means that the part
    // adds no condition of its own.
    return piscofins::Consulta(dto, utl, empresa,
                               {"movimento_cabecalho_nota_fiscal_entrada", "movimento_nota_fiscal_entrada",
                                "MNFS.numero", "MCNFS.data_de_entrada", "MI.fk_movnotafiscalentrada", ""},
                               {"movimento_cabecalho_nota_fiscal_devolvida", "movimento_nota_fiscal_devolvida",
                                "MNFS.numero", "MCNFS.data_de_emissao", "MI.fk_movnotafiscaldevolvida", ""});
}

}  // namespace

// Puts the rows of both parts, incoming and returned, into colEntrada. True means that at least
// one row was added, so a period without invoices gives false just as a missing recordset does.
bool cMapMovimentoEntradas::ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
    return Protege("ObtemRelatorioPISCOFINS", false, [&] {
        auto& dto = *RelPisCofins;
        auto rs = Consulta(SqlPisCofinsEntradas(dto, Utl(), EmpresaLogada()));
        if (!rs) return false;
        return piscofins::Preenche(*rs, *dto.colEntrada());
    });
}

// The statement is built here, while the dto is at hand, and only its text is passed on. The row
// function is a free function, so the returned lines need neither this mapper nor the dto to stay
// alive.
std::shared_ptr<LinhasRelatorio> cMapMovimentoEntradas::LinhasRelatorioPISCOFINS(
    std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
    return Protege("ObtemRelatorioPISCOFINS", std::shared_ptr<LinhasRelatorio>(),
                   [&] { return piscofins::Linhas(SqlPisCofinsEntradas(*RelPisCofins, Utl(), EmpresaLogada())); });
}

// Joins the user's filters with AND into one condition for either the entries or the returns. The
// two special results differ: an empty condition means that no filter applied, while null means
// that a filter could not be turned into a condition, and SqlNotaFiscalEntrada then builds no
// statement.
std::shared_ptr<cCondicao> cMapMovimentoEntradas::ObterFiltros(const rt::Collection& filtros, bool devolucao) {
    cColecaoMetaDados campos;
    // These prefixes must match the table aliases in SqlNotaFiscalEntrada, MCN for entries and
    // MCNS for returns. In a return the supplier stands in the customer columns, hence
    // codigo_do_cliente and nome_do_cliente below.
    const std::string cab = devolucao ? "MCNS" : "MCN";
    std::vector<std::pair<std::string, eTipodeDados>> colunas = {
        {"PD.codigo", eTipodeDados::Alfanumerico},
        {"PD.descricao", eTipodeDados::Alfanumerico},
        {cab + (devolucao ? ".codigo_do_cliente" : ".codigo_do_fornecedor"), eTipodeDados::Numerico},
        {cab + (devolucao ? ".nome_do_cliente" : ".nome_fornecedor"), eTipodeDados::Alfanumerico},
        {"FF.codigo", eTipodeDados::Numerico},
        {"FF.descricao", eTipodeDados::Alfanumerico},
        // The period: entries by issue or entry date, returns by issue date.
        {cab + ".data_de_emissao", eTipodeDados::Data},
    };
    if (!devolucao) colunas.push_back({"MCN.data_de_entrada", eTipodeDados::Data});
    for (size_t i = 0; i < colunas.size(); ++i)
        campos.Adicione(colunas[i].first, colunas[i].first, "", colunas[i].second, static_cast<int32_t>(i));
    cColecaoMetaDados::RegrasCriterio regras;
    regras.Igual = cColecaoMetaDados::RegrasCriterio::IgualNumerico::PeloTipo;
    auto condicao = std::make_shared<cCondicao>();
    // The collection counts from 1. An element that does not come back as a cDPFiltroRelatorio is
    // passed over without affecting the others.
    for (int32_t i = 1; i <= filtros.Count(); ++i) {
        auto f = filtros.ItemAs<cDPFiltroRelatorio>(rt::Variant(i));
        if (!f) continue;
        // The criterion is compared with these texts as written, accents included. One that is not
        // in the list is skipped, so its filter does not restrict the report; a new criterion has
        // to be added here before CondicaoCriterio gets to see it.
        static const char* conhecidos[] = {"Contém", "Inicia", "Começa com", "Termina", "Maior", "Menor", "Igual", "Entre"};
        bool conhecido = false;
        for (const char* c : conhecidos) conhecido = conhecido || f->Criterio == c;
        if (!conhecido) continue;
        auto termo = campos.CondicaoCriterio(f->Filtro, f->Criterio, f->Condicao, regras, f->CondicaoSecundaria);
        // One failed term abandons the whole condition. Going on without it would list invoices
        // that the user meant to leave out.
        if (!termo) return nullptr;
        condicao = cCondicao::E(condicao, termo);
    }
    return condicao;
}

// Builds one statement for entries ('E') and returns ('D'), or "" when either filter set fails.
// UNION ALL matches columns by position and takes the names from the entries' half, so both lists
// must keep the same order and length. A return's numero_nf is therefore read as numero, its data
// as data_de_entrada and its codigo_do_cliente as codigo_do_fornecedor, and the literal 0 fills
// seguro.
std::string cMapMovimentoEntradas::SqlNotaFiscalEntrada(dtoRelatorioEntrada& dto) {
    auto entradas = ObterFiltros(*dto.Filtros(), false);
    auto devolucoes = ObterFiltros(*dto.FiltrosDev(), true);
    if (!entradas || !devolucoes) return {};
    // The grouping and the detail swap places. With "Fornecedor", idagrupador is the supplier code
    // and idapresentacao the billing form code; with any other text the billing form groups and
    // the supplier is the detail. The outer ORDER BY starts with these four columns, which keeps
    // the rows of a group together.
    const bool porFornecedor = dto.Agrupador == "Fornecedor";
    const std::string grupo = porFornecedor ? "codigo_do_fornecedor" : "codigo_faturamento";
    const std::string nomeGrupo = porFornecedor ? "nome_fornecedor" : "nome_faturamento";
    const std::string detalhe = porFornecedor ? "codigo_faturamento" : "codigo_do_fornecedor";
    const std::string nomeDetalhe = porFornecedor ? "nome_faturamento" : "nome_fornecedor";
    // An empty condition has to add nothing at all, since a dangling " AND " would break the
    // statement.
    auto where = [](const std::shared_ptr<cCondicao>& c) { return c->Vazia() ? std::string() : " AND " + c->Sql(); };
    // The logged-in store's invoices: the other stores of the database
    // number theirs alike.
    const std::string empresa = std::to_string(EmpresaLogada());
    // An invoice whose billing form is empty or gone, or whose supplier
    // or product row is gone, is still listed under its own codes and
    // names: the registrations only serve the filters.
    return
        "SELECT NF." + grupo + " AS idagrupador, NF." + nomeGrupo + " AS nomeagrupador, NF." + detalhe +
        " AS idapresentacao, NF." + nomeDetalhe + " AS nomeapresentacao, NF.* FROM ("
        "(SELECT 'E' AS tipo, MCN.codificacao_fiscal, MCN.tipo_do_documento AS codigo_faturamento, FF.descricao "
        "AS nome_faturamento, MCN.total_da_nota, MCN.outras_despesas, MCN.observacoes, MCN.total_custo, MCN.frete, "
        "MCN.valor_do_icms, MCN.valor_ipi, MCN.seguro, MCN.base_calculo_do_icms, MCN.numero, MCN.data_de_emissao, "
        "MCN.data_de_entrada, MCN.codigo_do_fornecedor, MCN.nome_fornecedor, MCN.sequencia, MCN.prazo_medio "
        "FROM movimento_cabecalho_nota_fiscal_entrada MCN LEFT JOIN fornecedor FO ON FO.codigo = "
        "MCN.codigo_do_fornecedor LEFT JOIN forma_faturamento FF ON FF.codigo = MCN.tipo_do_documento "
        "INNER JOIN movimento_nota_fiscal_entrada MN ON MN.empresa = MCN.empresa AND MN.sequencia = MCN.sequencia "
        "LEFT JOIN produto PD ON PD.codigo = MN.codigo_do_produto WHERE MCN.empresa = " + empresa +
        " AND MCN.sequencia > 0" + where(entradas) +
        " GROUP BY MCN.empresa, MCN.sequencia, FF.descricao) "
        "UNION ALL "
        "(SELECT 'D' AS tipo, MCNS.codificacao_fiscal, MCNS.fk_forma_faturamento, FF.descricao, MCNS.total_da_nota, "
        "MCNS.outras_despesas, MCNS.observacoes, MCNS.total_custo, MCNS.frete, MCNS.valor_do_icms, MCNS.valor_ipi, "
        "0, MCNS.base_calculo_do_icms, MCNS.numero_nf, MCNS.data_de_emissao, MCNS.data, MCNS.codigo_do_cliente, "
        "MCNS.nome_do_cliente, MCNS.sequencia, MCNS.prazo_medio "
        "FROM movimento_cabecalho_nota_fiscal_saida MCNS LEFT JOIN fornecedor FO ON FO.codigo = "
        "MCNS.codigo_do_cliente LEFT JOIN forma_faturamento FF ON FF.codigo = MCNS.fk_forma_faturamento "
        "INNER JOIN movimento_nota_fiscal_saida MNS ON MNS.empresa = MCNS.empresa AND MNS.sequencia = "
        "MCNS.sequencia LEFT JOIN produto PD ON PD.codigo = MNS.codigo_do_produto WHERE MCNS.empresa = " + empresa +
        " AND MCNS.saida_dev = 'D'" +
        where(devolucoes) + " GROUP BY MCNS.empresa, MCNS.sequencia, FF.descricao)) NF "
        "ORDER BY 1, 2, 3, 4, NF.data_de_entrada, NF.numero, NF.tipo, NF.sequencia";
}

// Converts the current row of SqlNotaFiscalEntrada without moving the recordset, so the caller
// does the stepping. With comItens it also runs one more query per invoice to load the items.
rt::ObjectPtr cMapMovimentoEntradas::NotaDaLinha(ado::Recordset& linhas, bool comItens) {
    auto nf = std::make_shared<dtoRelNotaFiscalEntrada>();
    nf->IdAgrupador = Texto(linhas("idagrupador"));
    nf->NomeAgrupador = Texto(linhas("nomeagrupador"));
    nf->IdApresentacao = Texto(linhas("idapresentacao"));
    nf->NomeApresentacao = Texto(linhas("nomeapresentacao"));
    // The invoices come from the entry programs and the imports: a date
    // left empty reads as none (it prints empty), an amount as 0, and the
    // report goes on.
    nf->DataEmissao = campo::Data(linhas, "data_de_emissao");
    nf->DataEntrada = campo::Data(linhas, "data_de_entrada");
    nf->NumeroNF = campo::Duplo(linhas, "numero");
    nf->Observacoes = Texto(linhas("observacoes"));
    nf->VlrFreteNota = campo::Moeda(linhas, "frete");
    nf->VlrOutrasDespesas = campo::Moeda(linhas, "outras_despesas");
    nf->VlrBCICMS = campo::Moeda(linhas, "base_calculo_do_icms");
    nf->VlrICMS = campo::Moeda(linhas, "valor_do_icms");
    nf->VlrTotal = campo::Moeda(linhas, "total_da_nota");
    nf->VlrCusto = campo::Moeda(linhas, "total_custo");
    nf->VlrIPI = campo::Moeda(linhas, "valor_ipi");
    nf->VlrSeguro = campo::Moeda(linhas, "seguro");
    nf->PrazoMedio = campo::Moeda(linhas, "prazo_medio");
    // This total is computed here, not read from the row: ICMS of 18.00 and IPI of 5.00 give
    // 23.00. Freight, insurance and other expenses stay out of it.
    nf->VlrImpostos = nf->VlrICMS + nf->VlrIPI;
    // The value sits in a plain variable because ObterMovimentoNotaFiscalEntradaItens takes a
    // non-const reference. Below, tipo picks the item table, and a null item collection leaves
    // ColecaoItens unset.
    int32_t sequencia = rt::CLng(linhas("sequencia"));
    // A return to a supplier carries its own items.
    if (comItens)
        if (auto itens = Texto(linhas("tipo")) == "D" ? ItensDevolucao(sequencia)
                                                      : ObterMovimentoNotaFiscalEntradaItens(sequencia))
            nf->ColecaoItens(itens);
    return nf;
}

// Loads the whole report at once, items included. Null means that the filters gave no statement or
// that there was no recordset; a report without invoices is an empty collection.
std::shared_ptr<rt::Collection> cMapMovimentoEntradas::ObterMovimentoNotaFiscalEntrada(
    std::shared_ptr<dtoRelatorioEntrada>& dto) {
    return Protege("ObterMovimentoNotaFiscalEntrada", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const std::string sql = SqlNotaFiscalEntrada(*dto);
        if (sql.empty()) return nullptr;
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        // The walk goes over a copy: the items of each invoice are read on
        // the manager's own recordset.
        auto linhas = rs->Clone();
        rs->Close();
        auto colecao = std::make_shared<rt::Collection>();
        // The inner Protege keeps a failure while filling apart from one in the query, so the copy
        // is closed below in both outcomes. The lambda itself returns only true, so false can come
        // only from the fallback.
        const bool preencheu = Protege("PreencherColcaoNotaFiscalEntrada", false, [&] {
            int32_t n = 0;
            for (; !linhas->Eof(); linhas->MoveNext())
                colecao->Add(rt::Variant(NotaDaLinha(*linhas, true)), rt::Variant(std::to_string(++n)));
            return true;
        });
        linhas->Close();
        // A partly filled collection is dropped: if reading stops at the 31st of 50 invoices, the
        // caller gets an empty collection and not the first 30.
        if (!preencheu) return std::make_shared<rt::Collection>();
        return colecao;
    });
}

// The cursor form of ObterMovimentoNotaFiscalEntrada: it uses the same statement and row function,
// but makes each invoice when its row is read. It gives null when the filters yield no statement.
std::shared_ptr<LinhasRelatorio> cMapMovimentoEntradas::LinhasMovimentoNotaFiscalEntrada(
    std::shared_ptr<dtoRelatorioEntrada>& dto) {
    return Protege("ObterMovimentoNotaFiscalEntrada", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
        const std::string sql = SqlNotaFiscalEntrada(*dto);
        if (sql.empty()) return nullptr;
        // A mapper of its own reads each invoice's items as the invoice is
        // made: this one may be gone by then. Only the analytic form prints
        // them.
        auto mapa = std::make_shared<cMapMovimentoEntradas>();
        // The flag is copied out of the dto here, so the lambda does not depend on the dto later.
        // Any other TipoRelatorio skips the item query of each invoice. The lambda holds mapa by
        // shared pointer, which keeps that mapper alive as long as the lines.
        const bool itens = dto->TipoRelatorio == "Analítico";
        return std::make_shared<LinhasEmCursor>(
            sql, [mapa, itens](ado::Recordset& rs) { return mapa->NotaDaLinha(rs, itens); });
    });
}

namespace {

// Serves both item queries, which must therefore deliver the same column names; that is why
// ItensDevolucao renames valor_do_icms to valor_icms and the product's descricao to
// nome_do_produto. The keys start again at "1" for each invoice and follow the order of the query.
std::shared_ptr<rt::Collection> ItensDaConsulta(ado::Recordset& rs) {
    auto itens = std::make_shared<rt::Collection>();
    int32_t n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        auto item = std::make_shared<dtoRelNotaFiscalEntradaItem>();
        auto p = item->DPProduto();
        p->Codigo = campo::Texto(rs, "codigo_do_produto");
        p->Descricao = campo::Texto(rs, "nome_do_produto");
        p->DPUnidade()->Unidade = campo::Texto(rs, "unidade");
        // An item's figure left empty reads 0.
        item->Quantidade = campo::Moeda(rs, "quantidade");
        item->VlrUnitario = campo::Moeda(rs, "valor_unitario");
        item->VlrDesconto = campo::Moeda(rs, "porc_desconto");
        item->VlrICMS = campo::Moeda(rs, "valor_icms");
        item->VlrBC = campo::Moeda(rs, "base_calculo_icms");
        item->VlrIPI = campo::Moeda(rs, "valor_do_ipi");
        item->VlrCusto = campo::Moeda(rs, "preco_custo");
        item->VlrTotalProduto = campo::Moeda(rs, "valor_total");
        itens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++n)));
    }
    return itens;
}

}  // namespace

// Reads the items of one entry, which NotaDaLinha requests for rows of tipo 'E'. Without a
// recordset it gives null; an invoice without items gives an empty collection.
std::shared_ptr<rt::Collection> cMapMovimentoEntradas::ObterMovimentoNotaFiscalEntradaItens(int32_t& lngSequenciaEntrada) {
    return Protege("ObterMovimentoNotaFiscalEntradaItens", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        // The text passed to sqlNumero ends in " AND " because the sequencia test comes next, and
        // ORDER BY is added outside the call so that it follows that test. Ordering by pk_codigo
        // gives the items a fixed order.
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT codigo_do_produto, nome_do_produto, unidade, quantidade, valor_unitario, porc_desconto, "
            "valor_icms, base_calculo_icms, valor_do_ipi, preco_custo, valor_total FROM movimento_nota_fiscal_entrada "
            "WHERE empresa = " + std::to_string(EmpresaLogada()) + " AND ", 2, "sequencia = ", lngSequenciaEntrada) + " ORDER BY pk_codigo");
        if (!rs) return nullptr;
        auto linhas = rs->Clone();
        rs->Close();
        auto itens = Protege("PreencherColcaoNotaFiscalEntradaItens", std::shared_ptr<rt::Collection>(),
                             [&] { return ItensDaConsulta(*linhas); });
        // A failure while reading the items ends as an empty collection, so the invoice itself
        // still appears in the report.
        return itens ? itens : std::make_shared<rt::Collection>();
    });
}

// The counterpart for rows of tipo 'D', whose items lie in the outgoing item table. It passes
// Protege the same names as the entry version, so the name alone does not tell the two apart.
std::shared_ptr<rt::Collection> cMapMovimentoEntradas::ItensDevolucao(int32_t sequencia) {
    return Protege("ObterMovimentoNotaFiscalEntradaItens", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        // Product name and unit come from produto here, while the entry query reads them from the
        // item row. The LEFT JOIN keeps an item whose product row is gone, with both columns NULL.
        auto rs = Consulta(Utl().sqlNumero(
            "SELECT MNS.codigo_do_produto, PD.descricao AS nome_do_produto, PD.unidade, MNS.quantidade, "
            "MNS.valor_unitario, MNS.porc_desconto, MNS.valor_do_icms AS valor_icms, MNS.base_calculo_icms, "
            "MNS.valor_do_ipi, MNS.preco_custo, MNS.valor_total FROM movimento_nota_fiscal_saida MNS "
            "LEFT JOIN produto PD ON PD.codigo = MNS.codigo_do_produto WHERE MNS.empresa = " +
            std::to_string(EmpresaLogada()) + " AND ", 2, "MNS.sequencia = ", sequencia) +
            " ORDER BY MNS.pk_codigo");
        if (!rs) return nullptr;
        auto linhas = rs->Clone();
        rs->Close();
        auto itens = Protege("PreencherColcaoNotaFiscalEntradaItens", std::shared_ptr<rt::Collection>(),
                             [&] { return ItensDaConsulta(*linhas); });
        // As with entries, a failed fill gives an empty collection, and null is left for the case
        // without a recordset.
        return itens ? itens : std::make_shared<rt::Collection>();
    });
}
