// The purchase suggestion by turnover: what each product sold over whole
// months, its stock at the start and end of the period from the closed
// monthly inventories, and from them the figures the buyer works with,
// written product by product (no transaction: each UPDATE stands once run).
#include <mappers/produtos/cMapProduto.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/configuracao/cMapParametrosSistema.h>
#include <mappers/frame/Campos.h>

#include <domain/compras/dtoTelaCalcSugestaoCompras.h>
#include <domain/empresa/cDPEmpresas.h>

#include <ado/Recordset.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/MessageLoop.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The working record of one product.
struct ProdutoSugestao {
    std::string codigo;
    double estoque = 0;         // Q
    double reposicao = 0;       // R, days
    double prazoEntrega = 0;    // L, days
    double custo = 0;           // C
    double markup = 0;          // M, percent
    double pedido = 0;          // P, open orders
    double estoqueMedio = 0;    // E
    // Stays 0 for a product with no sale in the period, since the sales step writes only to
    // products its query returns.
    double vendaPeriodo = 0;    // S
};

// Daily sales pass through this before they are multiplied, so the later figures build on the
// value rounded to four decimals.
double Quatro(double v) { return rt::Round(v, 4); }

}  // namespace

// The working collection of one call, in load order, found by code.
struct cMapProduto::ProdutosSugestao {
    // Records are reached by index and not by pointer, because the vector may move them as it
    // grows. The two members have to grow together, an index being the list's size just before its
    // record is added.
    std::vector<ProdutoSugestao> lista;
    std::unordered_map<std::string, size_t> posicao;
};

// Checks, fills in defaults, loads, adds the sales, then calculates and writes. The defaults must
// be in the tables before the load reads them, and the sales in the records before the formulas
// use them. A load that leaves no product returns false, with no audit entry.
bool cMapProduto::MontaConsultaSugestaoComprasGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dtoTelaSugCompras) {
    return Protege("MontaConsultaSugestaoComprasGiro", false, [&] {
        auto& dto = *dtoTelaSugCompras;
        // Puts the condition to use back into the caller's dto. The steps below dereference it
        // without a null test, so this has to come first.
        dto.Condicao = compras::CondicaoOuTodos(dto.Condicao);
        const std::string juncao =
            compras::JuncaoExtra(dto.PesquisaPorGrupo, dto.PesquisaPorFornecedor, dto.PesquisaPorFabricante,
                                 "DP.fk_empresa");
        const int32_t empresa = dto.Empresa()->Codigo;
        // The months are checked before anything is written.
        compras::PrimeiroDia(dto.PeriodoInicial);
        compras::PrimeiroDia(dto.PeriodoFinal);

        cMapParametrosSistema parametros;
        if (!parametros.ValidaTempoReposicao(empresa)) return false;

        // The default fills come from this store's parameters. The
        // suppliers are one registration for every store: each one without
        // a lead time gets it; the product data rows are the store's own.
        // Their results are not checked.
        const std::string daLoja = "DI.fk_empresa = " + std::to_string(empresa);
        // Null and 0 both count as missing, and a lead time already set is kept. The load further
        // down reads prazo_entrega, so it has to be filled by then.
        Gerente().AlterarRecordset(
            "fornecedor",
            "prazo_entrega = (SELECT DI.prazo_entrega_fornecedor FROM dados_impressora DI WHERE " + daLoja + ")",
            "COALESCE(prazo_entrega, 0) = 0", empresa, false);
        Gerente().AlterarRecordset(
            "tb_dados_produto",
            "tempo_reposicao = (SELECT DI.tempo_reposicao_produto FROM dados_impressora DI WHERE " + daLoja + ")",
            "fk_empresa = " + std::to_string(empresa) + " AND COALESCE(tempo_reposicao, 0) = 0", empresa, false);

        ProdutosSugestao produtos;
        if (!CalculoSugestaoComprasGiro(dto, juncao, produtos)) return false;
        if (produtos.lista.empty()) return false;
        if (!ObtendoVendaPeriodoAnaliseCompra(dto, produtos)) return false;
        if (!CalculaeAtualizaAnalisedeCompras(dto, produtos)) return false;

        std::string filtro = dto.Condicao->Sql();
        std::erase(filtro, '\'');
        // Comes last, so a run that stopped midway leaves no such entry. Its result is the
        // method's own: a false from here does not undo the updates.
        return Audita("Cálculo Análise Compras Período:" + dto.PeriodoInicial + " a " + dto.PeriodoFinal +
                          " Filtro : " + filtro,
                      "Cálculo Sugestão Compras", empresa);
    });
}

// Reads a row per product with its stock, parameters, open orders and two inventory quantities.
// The grouping folds equal rows that the extra joins may bring.
bool cMapProduto::CalculoSugestaoComprasGiro(dtoTelaCalcSugestaoCompras& dto, const std::string& juncao,
                                             ProdutosSugestao& produtos) {
    return Protege("CalculoSugestaoComprasGiro", false, [&] {
        const rt::Date inicio = compras::PrimeiroDia(dto.PeriodoInicial);
        const rt::Date final = compras::PrimeiroDia(dto.PeriodoFinal);
        // The opening stock is the inventory of the month before the period, the closing stock
        // that of its last month. For March to May these are inventories dated in February and in
        // May, each range running from a first day up to, but without, the next first day.
        const rt::Date mesAnterior = rt::DateAdd("m", -1, inicio);
        const rt::Date aposFinal = rt::DateAdd("m", 1, final);
        const std::string mesAtual = compras::MesAno(rt::Today());
        auto& u = Utl();

        const std::string sql =
            "SELECT DP.fk_empresa, DP.fk_produto, DP.tempo_reposicao, ES.quantidade, PD.custo, PD.marckup_varejo, "
            "PD.data_cadastro, "
            "COALESCE((SELECT F.prazo_entrega FROM fornecedor_produtos FPP INNER JOIN fornecedor F "
            "ON F.codigo = FPP.codigo_fornecedor WHERE FPP.codigo_produto = PD.codigo "
            "AND FPP.empresa = DP.fk_empresa AND FPP.principal = '1' "
            "ORDER BY FPP.codigo_fornecedor LIMIT 1), 0) AS prazoentrega, "
            "(SELECT COALESCE(SUM(TM.quantidade - COALESCE(TIPC.quantidade_recebida, 0)), 0) "
            "FROM tb_item_pedidocompra TIPC INNER JOIN tb_item_movimentacao TM ON TM.fk_empresa = TIPC.fk_empresa "
            "AND TM.pk_item_movimentacao = TIPC.fk_item_movimentacao AND TM.fk_movimentacao = TIPC.fk_movimentacao "
            "WHERE TM.fk_empresa = DP.fk_empresa AND TM.fk_produto = PD.codigo AND TIPC.situacao_item < '4') "
            "AS quantidadepedida, "
            "II.quantidade AS estoqueinicial, IFI.quantidade AS estoquefinal "
            "FROM tb_dados_produto DP "
            "INNER JOIN estoque ES ON ES.empresa = DP.fk_empresa AND ES.codigo_do_produto = DP.fk_produto "
            "INNER JOIN produto PD ON PD.codigo = DP.fk_produto AND PD.inativo = 0 AND PD.servico_produto <> 'Serviço' " +
            juncao +
            "LEFT JOIN tb_inventario INI ON INI.fk_empresa = DP.fk_empresa AND INI.data_inventario >= " +
            u.preparaData(mesAnterior) + " AND INI.data_inventario < " + u.preparaData(inicio) +
            " LEFT JOIN tb_item_inventario II ON II.fk_inventario = INI.pk_inventario AND II.fk_empresa = DP.fk_empresa "
            "AND II.fk_produto = DP.fk_produto "
            "LEFT JOIN tb_inventario INF ON INF.fk_empresa = DP.fk_empresa AND INF.data_inventario >= " +
            u.preparaData(final) + " AND INF.data_inventario < " + u.preparaData(aposFinal) +
            " LEFT JOIN tb_item_inventario IFI ON IFI.fk_inventario = INF.pk_inventario AND IFI.fk_empresa = DP.fk_empresa "
            "AND IFI.fk_produto = DP.fk_produto "
            "WHERE DP.fk_empresa = " + std::to_string(dto.Empresa()->Codigo) + " AND (" + dto.Condicao->Sql() + ")" +
            " GROUP BY DP.fk_empresa, DP.fk_produto, DP.tempo_reposicao, ES.quantidade, PD.codigo, PD.custo, "
            "PD.marckup_varejo, PD.data_cadastro, II.quantidade, IFI.quantidade ORDER BY DP.fk_produto";
        auto rs = Consulta(sql);
        if (!rs) return false;
        IniciaFase("Carregando produtos para cálculo", rs->RecordCount());
        for (; !rs->Eof(); rs->MoveNext()) {
            rt::DoEvents();
            ProdutoSugestao p;
            p.codigo = campo::Texto(*rs, "fk_produto");
            p.estoque = campo::Duplo(*rs, "quantidade");
            p.reposicao = campo::Duplo(*rs, "tempo_reposicao");
            p.custo = campo::Duplo(*rs, "custo");
            p.markup = campo::Duplo(*rs, "marckup_varejo");
            p.pedido = campo::Duplo(*rs, "quantidadepedida");
            // A manual lead time from the screen replaces the supplier's for the whole run;
            // otherwise it is that of the product's principal supplier, or 0 without one.
            p.prazoEntrega = dto.UtilizaPzEntregaManual == 1 ? dto.PrazoEntrega : campo::Duplo(*rs, "prazoentrega");

            // The inventories are left-joined, so null means that no row was found, which is not
            // the same as a counted quantity of 0.
            const bool temInicial = !(*rs)("estoqueinicial").IsNull();
            const bool temFinal = !(*rs)("estoquefinal").IsNull();
            const double inicial = campo::Duplo(*rs, "estoqueinicial");
            double final_ = campo::Duplo(*rs, "estoquefinal");
            const rt::Variant cadastro = (*rs)("data_cadastro");
            // A product is expected in an inventory only if it was registered before the month
            // concerned. With no registration date there is nothing to judge by and no question is
            // asked.
            if (!cadastro.IsNull()) {
                const rt::Date dataCadastro = rt::CDate(cadastro);
                auto pergunta = [&](const std::string& mes) {
                    return Erros().Confirma("Não existe inventário fechado do mês " + mes + " para o produto " +
                                                p.codigo + "- Deseja Continuar?",
                                            0, false) == 6;
                };
                // At most one question is asked per product. A refusal ends the loading, and the
                // products loaded before this one remain in the collection and are calculated.
                if (dataCadastro < mesAnterior && !temInicial) {
                    if (!pergunta(compras::MesAno(mesAnterior))) break;
                } else if (dataCadastro < final && !temFinal) {
                    // The running month may have no closed inventory yet, so the present stock
                    // stands in for the closing one without asking.
                    if (dto.PeriodoFinal == mesAtual)
                        final_ = p.estoque;
                    else if (!pergunta(dto.PeriodoFinal))
                        break;
                }
            }
            p.estoqueMedio = Quatro((inicial + final_) / 2);
            // Turnover divides by this average, so 0 becomes 1: with 12 units sold and no average
            // stock giro_periodo is 12.
            if (p.estoqueMedio == 0) p.estoqueMedio = 1;
            // Must come before the insertion: emplace would keep the old index for a known code
            // while the list gained a second record. Two inventories in one month with different
            // quantities would bring such a repeat.
            if (produtos.posicao.count(p.codigo)) rt::Raise(457, "Produto repetido: " + p.codigo);
            produtos.posicao.emplace(p.codigo, produtos.lista.size());
            produtos.lista.push_back(std::move(p));
            AvancaFase();
        }
        rs->Close();
        return true;
    });
}

bool cMapProduto::ObtendoVendaPeriodoAnaliseCompra(dtoTelaCalcSugestaoCompras& dto, ProdutosSugestao& produtos) {
    return Protege("ObtendoVendaPeriodoAnaliseCompra", false, [&] {
        auto& u = Utl();
        const rt::Date inicio = compras::PrimeiroDia(dto.PeriodoInicial);
        // The first day after the period, compared with less-than, so the last day counts in full
        // whatever its time: March to May reads up to, but without, 1 June.
        const rt::Date aposFinal = rt::DateAdd("m", 1, compras::PrimeiroDia(dto.PeriodoFinal));
        // The ties are those of the selling store. A supplier or
        // manufacturer filter goes through a correlated sub-query, so that a
        // product of several suppliers or manufacturers has its sales
        // counted once; a product has one group, joined.
        const std::string vinculo = compras::VinculoPassa(dto.PesquisaPorFornecedor, dto.PesquisaPorFabricante,
                                                          "MNFS.empresa", *dto.Condicao);
        std::string sql =
            "SELECT MNFS.codigo_do_produto, SUM(MNFS.quantidade) AS quantidade "
            "FROM movimento_nota_fiscal_saida MNFS "
            "INNER JOIN movimento_cabecalho_nota_fiscal_saida MCNFS ON MCNFS.empresa = MNFS.empresa "
            "AND MCNFS.sequencia = MNFS.sequencia "
            "INNER JOIN produto PD ON PD.codigo = MNFS.codigo_do_produto AND PD.inativo = 0 ";
        // Either the condition stands as it is, over the group's join, or it is already inside
        // vinculo. The same test decides here and below, so that the aliases in the condition
        // match the joins.
        if (vinculo.empty()) sql += compras::JuncaoExtra(dto.PesquisaPorGrupo, false, false, "MNFS.empresa");
        sql += u.sqlNumero("WHERE ", 2, "MCNFS.empresa = ", dto.Empresa()->Codigo) +
               " AND MCNFS.data_de_emissao >= " + u.preparaData(inicio) +
               " AND MCNFS.data_de_emissao < " + u.preparaData(aposFinal) +
               " AND MCNFS.desconto_fidelidade = 0 AND MCNFS.saida_dev = 'S' AND ";
        sql += vinculo.empty() ? "(" + dto.Condicao->Sql() + ")" : vinculo;
        sql += " GROUP BY MNFS.codigo_do_produto";
        auto rs = Consulta(sql);
        if (!rs) return false;
        IniciaFase("Obtendo quantidade de venda do período", rs->RecordCount());
        for (; !rs->Eof(); rs->MoveNext()) {
            rt::DoEvents();
            // Sales of products outside the collection are passed over: this query does not
            // exclude services as the load does. It groups by product, so the value is assigned
            // and not added.
            auto it = produtos.posicao.find(campo::Texto(*rs, "codigo_do_produto"));
            if (it != produtos.posicao.end()) produtos.lista[it->second].vendaPeriodo = campo::Duplo(*rs, "quantidade");
            AvancaFase();
        }
        rs->Close();
        return true;
    });
}

// Derives the figures of one product at a time and writes them to two or three tables. The
// comments below follow one case: S 184 over 92 days, Q 30, R 10, L 5, P 0 and a TempoCobertura of
// 15.
bool cMapProduto::CalculaeAtualizaAnalisedeCompras(dtoTelaCalcSugestaoCompras& dto, ProdutosSugestao& produtos) {
    return Protege("CalculaeAtualizaAnalisedeCompras", false, [&] {
        auto& u = Utl();
        const int32_t empresa = dto.Empresa()->Codigo;
        const rt::Date inicio = compras::PrimeiroDia(dto.PeriodoInicial);
        const rt::Date hoje = rt::Today();
        // A period that ends in the running month is divided by the days up to today, not by days
        // still to come. Otherwise the end is the first day after it, so March to May gives 31 +
        // 30 + 31 = 92.
        const rt::Date fim = dto.PeriodoFinal == compras::MesAno(hoje)
                                 ? hoje
                                 : rt::DateAdd("m", 1, compras::PrimeiroDia(dto.PeriodoFinal));
        const double dias = static_cast<double>(rt::DateDiff("d", inicio, fim));
        IniciaFase("Calculando dados para sugestão ", static_cast<int32_t>(produtos.lista.size()));
        for (const auto& p : produtos.lista) {
            rt::DoEvents();
            // Reached, for one, when the period is the running month alone and today is its first
            // day. dias is the same for all products, so the error comes before the first update.
            if (dias == 0) rt::Raise(rt::errnum::DivisionByZero);
            const double S = p.vendaPeriodo, Q = p.estoque, R = p.reposicao, L = p.prazoEntrega;
            const double D = Quatro(S / dias);
            const double giro = rt::Round(S / p.estoqueMedio, 0);
            // Days the present stock lasts: D is 184 / 92 = 2, and 30 / 2 = 15. Without sales
            // there is nothing to divide by and the days of the period stand in.
            const double cobertura = D == 0 ? dias : rt::Round(Q / D, 0);
            const double minimo = Quatro(R * D);
            // 2 * (10 + 15 + 5) = 60, against a minimum of 10 * 2 = 20 and an order point of 2 *
            // (10 + 5) = 30.
            const double maximo = Quatro(D * (R + dto.TempoCobertura + L));
            const double pontoPedido = Quatro(D * (R + L));
            // Fills up to the maximum plus the sales of the replenishment time, less what is in
            // stock or on order: 60 + 20 - 30 - 0 = 50. Stock above that would give a negative
            // order, which becomes 0.
            double sugestao = rt::Round(maximo + R * D - Q - p.pedido, 0);
            if (sugestao < 0) sugestao = 0;
            // Positive above the maximum, negative below the minimum and 0 between: with limits of
            // 20 and 60 a stock of 70 gives 10, 12 gives -8 and 30 gives 0.
            double excessoFalta = 0;
            if (Q - maximo > 0)
                excessoFalta = Q - maximo;
            else if (Q - minimo < 0)
                excessoFalta = Q - minimo;
            // A cost of 10 with a markup of 50 percent gives 15; without a positive markup the
            // suggested price is 0 and not the cost.
            const double preco = p.markup > 0 ? Quatro(p.custo + p.custo * p.markup / 100) : 0;

            const std::string produto = u.sqlTexto("", 2, "", p.codigo);
            // The produto row is found by code alone, so these limits are shared by all stores,
            // unlike the suggested ones below, which are kept per company.
            if (dto.AtualizaEstMinMax &&
                !Gerente().AlterarRecordset("produto",
                                            "estoque_maximo = " + compras::Decimal(maximo) +
                                                ", estoque_minimo = " + compras::Decimal(minimo),
                                            "codigo = " + produto, empresa, false))
                return false;
            if (!Gerente().AlterarRecordset(
                    "tb_dados_produto",
                    "estoque_maximo_sugerido = " + compras::Decimal(maximo) +
                        ", estoque_minimo_sugerido = " + compras::Decimal(minimo) +
                        ", cobertura_estoque = " + compras::Decimal(cobertura) +
                        ", qtde_sugestao_compras = " + compras::Decimal(sugestao) +
                        ", preco_sugerido = " + compras::Decimal(preco) +
                        ", ponto_pedido = " + compras::Decimal(pontoPedido) +
                        ", venda_periodo = " + compras::Decimal(S) + ", giro_periodo = " + compras::Decimal(giro),
                    u.sqlNumero("", 2, "fk_empresa = ", empresa) + " AND fk_produto = " + produto, empresa, false))
                return false;
            if (!Gerente().AlterarRecordset("estoque", "qtde_excesso_falta = " + compras::Decimal(excessoFalta),
                                            "codigo_do_produto = " + produto +
                                                u.sqlNumero("", 2, " AND empresa = ", empresa),
                                            empresa, false))
                return false;
            AvancaFase();
        }
        return true;
    });
}
