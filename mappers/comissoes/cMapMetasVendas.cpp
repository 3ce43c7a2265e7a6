/*
 * Measures the goals of one request against invoiced sales and answers them as a report tree.
 * ObterMetasVendas reads the goal's kind first, and that kind decides whether one statement gives
 * a row per seller or the sellers are listed first and a further statement is run for each of
 * them. The ObterSQL methods only build text, and Medidas runs it and turns the rows into measured
 * goal rows. A failure travels upwards as an empty statement or a null collection, so a null
 * report means failure and not the absence of goals. No state is kept between calls: the request's
 * filter is handed down by reference.
 */
#include <mappers/comissoes/cMapMetasVendas.h>

#include <core/VariasLojas.h>

#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/metas/cDPAgrupadorMetasVendas.h>
#include <domain/metas/cDPFiltrosMetas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapMetasVendas, "Jarnel.cMapMetasVendas");

namespace {

// A period's text as a date literal: dd/mm/yyyy or yyyy-mm-dd naming a real
// day; anything else is refused.
std::string DataSql(const std::string& texto) { return relatorios::DataDoFiltro(texto); }

// part ÷ base, 0 for a base of 0.
double Divide(double parte, double base) { return base != 0 ? parte / base : 0; }

}  // namespace

// A null answer means the query failed. A key without a row still answers an object, with none of
// its three fields filled from the table, so callers must test the two cases apart.
std::shared_ptr<cDPMetaVendas> cMapMetasVendas::ObterMetaVendas(int32_t& lngCodigo) {
    return Protege("ObterMetaVendas", std::shared_ptr<cDPMetaVendas>(), [&]() -> std::shared_ptr<cDPMetaVendas> {
        auto meta = std::make_shared<cDPMetaVendas>();
        auto rs = Consulta("SELECT pk_meta_vendas, descricao, tipo FROM tb_meta_vendas WHERE pk_meta_vendas = " +
                               std::to_string(lngCodigo),
                           1);
        if (!rs) return nullptr;
        if (!rs->Eof()) {
            meta->Codigo = campo::Texto(*rs, "pk_meta_vendas");
            meta->Nome = campo::Texto(*rs, "descricao");
            meta->TipoMeta = static_cast<int16_t>(campo::Longo(*rs, "tipo"));
        }
        rs->Close();
        return meta;
    });
}

// DPFiltrosMetas must point at a request, since it is dereferenced before anything else. Null from
// either the goal or its items ends the report: no report is answered with its items missing
// because of a failure.
std::shared_ptr<cDPRelatorioMetasVendas> cMapMetasVendas::ObterMetasVendas(std::shared_ptr<cDPFiltrosMetas>& DPFiltrosMetas) {
    return Protege("ObterMetasVendas", std::shared_ptr<cDPRelatorioMetasVendas>(),
                   [&]() -> std::shared_ptr<cDPRelatorioMetasVendas> {
        const auto& filtro = *DPFiltrosMetas;
        // ObterMetaVendas takes a non-const reference and the filter is const here, so the key
        // goes through a local copy.
        int32_t chave = filtro.Meta;
        auto meta = ObterMetaVendas(chave);
        if (!meta) return nullptr;
        auto relatorio = std::make_shared<cDPRelatorioMetasVendas>();
        relatorio->TipoMetas = meta->TipoMeta;
        relatorio->DiasCorridos = filtro.DiasCorridos;
        relatorio->DiasTotais = filtro.TotalDias;
        // Kind 0 has no level of sellers above the rows: Itens then holds cDPMetaVendas directly.
        // For the other kinds it holds cDPAgrupadorMetasVendas, whose own Itens holds the rows, so
        // a reader of the report must look at TipoMetas first.
        auto itens = meta->TipoMeta == 0 ? ObterMetasPorValor(filtro)
                                         : ObterMetasPorProdutoFornecedor(filtro, meta->TipoMeta);
        if (!itens) return nullptr;
        relatorio->Itens = itens;
        return relatorio;
    });
}

// The text starts with AND, so it can only be appended after a condition that is already in the
// WHERE. Codes 3 and 7 on FUN.codigo give " AND FUN.codigo IN('3','7') ", and an empty collection
// leaves the statement unrestricted.
std::string cMapMetasVendas::ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& codigos) {
    return relatorios::ListaIn(coluna, codigos);
}

// The enclosing query must name the sale header MC. vendedor is pasted in as SQL text, so it may
// be a column of the outer query (FUN.codigo) or a number already turned into text. COALESCE keeps
// the sales whose venda is Null: without it the comparison with 'O' would be unknown and drop
// them. A refused date raises from here, and the builder that called then answers an empty
// statement.
std::string cMapMetasVendas::VendasDoPeriodo(const cDPFiltrosMetas& filtro, const std::string& vendedor) {
    return "MC.data_de_emissao BETWEEN " + DataSql(filtro.DataInicial) + " AND " + DataSql(filtro.DataFinal) +
           " AND COALESCE(MC.venda, '') <> 'O' AND MC.saida_dev = 'S' AND MC.codigo_do_vendedor = " + vendedor;
}

namespace {

// The goal, its seasonality and its sellers.
constexpr const char* kMetaVendedores =
    " FROM tb_sazonalidade_metas SM INNER JOIN tb_meta_vendas MV ON SM.pk_sazonalidade_metas = "
    "MV.fk_sazonalidade_metas INNER JOIN tb_meta_vendas_item MVI ON MV.pk_meta_vendas = MVI.fk_meta_vendas ";

}  // namespace

// The sold total is a subquery tied to the seller's row and not a join, so a seller without sales
// in the period keeps the row, with a Null total, and the goal value is not repeated per invoice.
std::string cMapMetasVendas::ObterSQLMetasPorValor(const cDPFiltrosMetas& filtro) {
    return Protege("ObterSQLMetasPorValor", std::string(), [&] {
        return MarcaVariasLojas(VariasLojas::MetaVendasAntigo) + "SELECT SM.tipo AS sazonalidade, FUN.codigo AS codigo_vendedor, FUN.nome AS nome_vendedor, "
               "MVI.valor AS meta, (SELECT sum(MC.total_da_nota) FROM movimento_cabecalho_nota_fiscal_saida MC "
               "WHERE " + VendasDoPeriodo(filtro, "FUN.codigo") + ") AS total_vendido" + kMetaVendedores +
               "INNER JOIN funcionario FUN ON MVI.fk_funcionario = FUN.codigo WHERE MV.pk_meta_vendas = " +
               std::to_string(filtro.Meta) + ObterColecao("FUN.codigo", filtro.Vendedores) +
               " ORDER BY MVI.pk_meta_vendas_item";
    });
}

std::string cMapMetasVendas::ObterSQLMetasPorProduto(const cDPFiltrosMetas& filtro, const std::string& vendedor) {
    return Protege("ObterSQLMetasPorProduto", std::string(), [&] {
        // A product is listed once however many stores buy it. A supplier
        // list keeps the products some store buys mainly from a listed
        // supplier, and of their sales those made in such a store: a sale's
        // supplier is its own store's main supplier of the product.
        const std::string fornecedores = ObterColecao("FP.codigo_fornecedor", filtro.Fornecedores);
        // Used twice with different reach. Inside the sold total it is tied to the store of the
        // sale, and on the product list to no store. If product 50 has main supplier 7 in store 1
        // and 9 in store 2, a filter on supplier 7 lists the product and counts just its sales in
        // store 1.
        const auto doFornecedor = [&](const std::string& produto, const std::string& empresa) {
            if (fornecedores.empty()) return std::string();
            return " AND EXISTS (SELECT 1 FROM fornecedor_produtos FP WHERE " + empresa + "FP.codigo_produto = " +
                   produto + " AND FP.principal = 1" + fornecedores + ")";
        };
        return MarcaVariasLojas(VariasLojas::MetaVendasAntigo) + "SELECT SM.tipo AS sazonalidade, PRO.codigo AS codigo, PRO.descricao AS descricao, MVP.valor AS meta, "
               "(SELECT sum(MN.valor_total) FROM movimento_nota_fiscal_saida MN INNER JOIN "
               "movimento_cabecalho_nota_fiscal_saida MC ON MC.empresa = MN.empresa AND MC.sequencia = MN.sequencia WHERE MN.codigo_do_produto = "
               "PRO.codigo AND " + VendasDoPeriodo(filtro, vendedor) +
               doFornecedor("MN.codigo_do_produto", "FP.empresa = MN.empresa AND ") + ") AS total_vendido" +
               kMetaVendedores +
               "INNER JOIN tb_meta_vendas_produto MVP ON MVI.pk_meta_vendas_item = MVP.fk_meta_vendas_item "
               "INNER JOIN produto PRO ON MVP.fk_produto = PRO.codigo WHERE MVI.fk_meta_vendas = " +
               std::to_string(filtro.Meta) + " AND MVI.fk_funcionario = " + vendedor +
               doFornecedor("PRO.codigo", "") + ObterColecao("PRO.codigo", filtro.Produtos) + " ORDER BY PRO.codigo";
    });
}

// The two lists act at different levels: Fornecedores decides which suppliers get a row, while
// Produtos narrows the sold total alone. A supplier with none of the listed products sold stays in
// the report, and its goal is not reduced to those products.
std::string cMapMetasVendas::ObterSQLMetasPorFornecedor(const cDPFiltrosMetas& filtro, const std::string& vendedor) {
    return Protege("ObterSQLMetasPorFornecedor", std::string(), [&] {
        // The supplier's sold total counts the items whose product has it as
        // main supplier in the item's own store (another store may buy the
        // same product from another supplier), and of those only the
        // products listed, if any.
        return MarcaVariasLojas(VariasLojas::MetaVendasAntigo) + "SELECT SM.tipo AS sazonalidade, FO.codigo AS codigo, FO.razao_social AS descricao, MVF.valor AS meta, "
               "(SELECT sum(MN.valor_total) FROM movimento_nota_fiscal_saida MN INNER JOIN "
               "movimento_cabecalho_nota_fiscal_saida MC ON MC.empresa = MN.empresa AND MC.sequencia = MN.sequencia WHERE EXISTS (SELECT 1 FROM "
               "fornecedor_produtos FP WHERE FP.empresa = MN.empresa AND FP.codigo_produto = MN.codigo_do_produto AND "
               "FP.codigo_fornecedor = "
               "FO.codigo AND FP.principal = 1) AND " + VendasDoPeriodo(filtro, vendedor) +
               ObterColecao("MN.codigo_do_produto", filtro.Produtos) + ") AS total_vendido" + kMetaVendedores +
               "INNER JOIN tb_meta_vendas_fornecedor MVF ON MVI.pk_meta_vendas_item = MVF.fk_meta_vendas_item "
               "INNER JOIN fornecedor FO ON MVF.fk_fornecedor = FO.codigo WHERE MVI.fk_meta_vendas = " +
               std::to_string(filtro.Meta) + " AND MVI.fk_funcionario = " + vendedor +
               ObterColecao("FO.codigo", filtro.Fornecedores) + " ORDER BY FO.codigo";
    });
}

// The statement must give the columns total_vendido, meta and sazonalidade, besides the two whose
// names are passed in. Those two differ because the statement by value names its columns after the
// seller.
std::shared_ptr<rt::Collection> cMapMetasVendas::Medidas(const std::string& sql, const cDPFiltrosMetas& filtro,
                                                         const char* colunaCodigo, const char* colunaNome) {
    if (sql.empty()) return nullptr;  // refused while building (reported)
    auto rs = Consulta(sql);
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, [&](ado::Recordset& linha) -> rt::ObjectPtr {
        auto m = std::make_shared<cDPMetaVendas>();
        m->Codigo = campo::Texto(linha, colunaCodigo);
        m->Nome = campo::Texto(linha, colunaNome);
        const double corridos = filtro.DiasCorridos;
        m->VendasAtuais = campo::Duplo(linha, "total_vendido");
        // With 3000 sold in 10 elapsed days the mean is 300 a day. 20 days to go project 6000
        // more, and the final projection is 9000.
        m->MediaVendas = m->VendasAtuais > 0 ? Divide(m->VendasAtuais, corridos) : 0;
        m->Projecao = Divide(m->VendasAtuais, corridos) * filtro.DiasFaltantes;
        m->ProjecaoFinal = m->VendasAtuais + m->Projecao;
        // The stored goal is brought to one day by the seasonality and then to the days of the
        // request: a goal of 6000 with seasonality 30 over 15 days becomes 3000.
        m->Meta = filtro.TotalDias * Divide(campo::Duplo(linha, "meta"), campo::Duplo(linha, "sazonalidade"));
        // Needs ProjecaoFinal and Meta from the lines above. It compares the projected total, not
        // the sales so far: 9000 projected against a goal of 12000 gives 75.
        m->Conclusao = Divide(m->ProjecaoFinal, m->Meta) * 100;
        return m;
    });
}

std::shared_ptr<rt::Collection> cMapMetasVendas::ObterMetasPorValor(const cDPFiltrosMetas& filtro) {
    return Protege("ObterMetasPorValor", std::shared_ptr<rt::Collection>(), [&] {
        return Medidas(ObterSQLMetasPorValor(filtro), filtro, "codigo_vendedor", "nome_vendedor");
    });
}

// The groups come from the goal's items alone, in the order those items are keyed, so a seller is
// listed even when no product or supplier row follows.
std::shared_ptr<rt::Collection> cMapMetasVendas::ObterVendedores(const cDPFiltrosMetas& filtro) {
    return Protege("ObterVendedores", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        auto rs = Consulta("SELECT FUN.codigo, FUN.nome FROM tb_meta_vendas_item MVI INNER JOIN funcionario FUN ON "
                           "MVI.fk_funcionario = FUN.codigo WHERE MVI.fk_meta_vendas = " +
                           std::to_string(filtro.Meta) + ObterColecao("FUN.codigo", filtro.Vendedores) +
                           " ORDER BY MVI.pk_meta_vendas_item");
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, [](ado::Recordset& linha) -> rt::ObjectPtr {
            auto v = std::make_shared<cDPAgrupadorMetasVendas>();
            v->Codigo = campo::Texto(linha, "codigo");
            v->Nome = campo::Texto(linha, "nome");
            return v;
        });
    });
}

// Runs one statement for the sellers and one more per seller: 5 sellers make 6 statements.
std::shared_ptr<rt::Collection> cMapMetasVendas::ObterMetasPorProdutoFornecedor(const cDPFiltrosMetas& filtro,
                                                                                int16_t tipo) {
    return Protege("ObterMetasPorProdutoFornecedor", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto vendedores = ObterVendedores(filtro);
        if (!vendedores) return nullptr;
        for (int32_t i = 1; i <= vendedores->Count(); ++i) {
            auto v = vendedores->ItemAs<cDPAgrupadorMetasVendas>(rt::Variant(i));
            // The code was read as text. Passing it through a number means that what is pasted
            // into the statement is an integer literal, without quotes.
            const std::string codigo = std::to_string(rt::CLng(rt::Variant(v->Codigo)));
            auto itens = tipo == 1 ? Medidas(ObterSQLMetasPorProduto(filtro, codigo), filtro, "codigo", "descricao")
                                   : Medidas(ObterSQLMetasPorFornecedor(filtro, codigo), filtro, "codigo", "descricao");
            // One seller's failure discards the groups already filled, so a report never shows
            // some sellers with their rows and others without.
            if (!itens) return nullptr;
            v->Itens = itens;
        }
        return vendedores;
    });
}
