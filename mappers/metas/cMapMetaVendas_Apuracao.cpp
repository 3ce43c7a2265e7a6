// The measurement of a goal against the sales: the goal with the store's
// sales in the report span, one row per seller with a sale in the whole goal
// and, under it, one row per item quota (and product group) with its quota
// and this seller's sales of it.
//
// Spans, from the goal's start and end and the report's start and end (the
// previous year is the same dates 365 days back):
//   period               report start .. report end
//   accumulated          goal start   .. report end
//   accumulated, before  goal start   .. report end, 365 days back
//   whole goal           goal start   .. goal end
//   whole goal, before   goal start   .. goal end, 365 days back
//
// Three statements: the goal, its sellers, and the items of all its sellers
// at once; each sums the sales of every span in one pass over the sale
// lines of the days they cover.
#include <mappers/metas/cMapMetaVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/metas/MetaVendasSql.h>

#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>

#include <algorithm>
#include <map>

namespace {

struct Vaos {
    std::string inicioRelatorio, fimRelatorio;  // period
    std::string inicioMeta, fimMeta;            // whole goal; accumulated up to fimRelatorio
    std::string inicioAnterior, fimRelatorioAnterior, fimMetaAnterior;
    std::string primeiroDia, ultimoDia;         // every day any span covers

    Vaos(rt::Date inicioMetaData, rt::Date fimMetaData, rt::Date inicioRel, rt::Date fimRel) {
        auto antes = [](rt::Date d) { return rt::DateAdd("d", -365, d); };
        inicioRelatorio = metas::DataSql(inicioRel);
        fimRelatorio = metas::DataSql(fimRel);
        inicioMeta = metas::DataSql(inicioMetaData);
        fimMeta = metas::DataSql(fimMetaData);
        inicioAnterior = metas::DataSql(antes(inicioMetaData));
        fimRelatorioAnterior = metas::DataSql(antes(fimRel));
        fimMetaAnterior = metas::DataSql(antes(fimMetaData));
        const rt::Date datas[] = {inicioRel, fimRel, inicioMetaData, fimMetaData, antes(inicioMetaData)};
        primeiroDia = metas::DataSql(*std::min_element(std::begin(datas), std::end(datas)));
        ultimoDia = metas::DataSql(*std::max_element(std::begin(datas), std::end(datas)));
    }

    std::string Entre(const std::string& coluna, const std::string& de, const std::string& ate) const {
        return coluna + " BETWEEN " + de + " AND " + ate;
    }
    // The sums of one column of sale lines over the five spans (0 when
    // none), and the quantity sold in the whole goal.
    std::string Somas(const std::string& data, const std::string& valor, const std::string& quantidade) const {
        auto soma = [&](const std::string& coluna, const std::string& de, const std::string& ate, const char* nome) {
            return "coalesce(sum(" + coluna + ") FILTER (WHERE " + Entre(data, de, ate) + "), 0) AS " + nome;
        };
        return soma(valor, inicioRelatorio, fimRelatorio, "venda_periodo") + ", " +
               soma(valor, inicioMeta, fimRelatorio, "venda_acumulado") + ", " +
               soma(valor, inicioAnterior, fimRelatorioAnterior, "venda_acumulado_anterior") + ", " +
               soma(valor, inicioMeta, fimMeta, "venda_geral") + ", " +
               soma(valor, inicioAnterior, fimMetaAnterior, "venda_geral_anterior") + ", " +
               soma(quantidade, inicioMeta, fimMeta, "quantidade_apurada") + ", count(*) FILTER (WHERE " +
               Entre(data, inicioMeta, fimMeta) + ") AS vendas_geral";
    }
    // The shares of the goal's periods lying inside the period, accumulated
    // and whole-goal spans, in hundredths.
    std::string Percentuais(const std::string& percentual) const {
        auto parte = [&](const std::string& de, const std::string& ate, const char* nome) {
            return "coalesce(sum(" + percentual + ") FILTER (WHERE per.data_inicio >= " + de +
                   " AND per.data_encerramento <= " + ate + "), 0) / 100 AS " + nome;
        };
        return parte(inicioRelatorio, fimRelatorio, "percentual_periodo") + ", " +
               parte(inicioMeta, fimRelatorio, "percentual_acumulado") + ", " +
               parte(inicioMeta, fimMeta, "percentual_geral");
    }
};

// The goals are kept for the whole database; the sales measured against
// them are the logged-in store's, whose sale lines and headers share their
// numbers with the other stores'.
std::string DaLoja(const std::string& alias, const std::string& empresa) { return alias + ".empresa = " + empresa; }

std::string SqlMeta(const std::string& meta, const std::string& empresa, const rt::Date& inicio, const rt::Date& fim) {
    return "SELECT mmv.pk_movimento_meta_vendas, mmv.nome_meta, mmv.data_inicio, mmv.data_encerramento, mmv.status, "
           "mmv.tipo_ciclo, mmv.quantidade_ciclos, mmv.valor_meta, mmv.tipo_meta, "
           "coalesce((SELECT sum(mv.valor_total) FROM movimento_nota_fiscal_saida mv WHERE " + DaLoja("mv", empresa) +
           " AND mv.data_de_emissao BETWEEN " +
           metas::DataSql(inicio) + " AND " + metas::DataSql(fim) +
           "), 0) as valor_apurado FROM tb_movimento_meta_vendas mmv WHERE mmv.pk_movimento_meta_vendas = " + meta;
}

std::string SqlVendedores(const std::string& meta, const std::string& empresa, const Vaos& v) {
    // The seller of a sale line, as the line itself holds it.
    return "WITH vendas AS (SELECT mv.codigo_do_vendedor, " +
           v.Somas("mv.data_de_emissao", "mv.valor_total", "mv.quantidade") +
           " FROM movimento_nota_fiscal_saida mv WHERE " + DaLoja("mv", empresa) +
           " AND mv.codigo_do_vendedor IN (SELECT fk_vendedor FROM "
           "tb_movimento_meta_vendas_vendedor WHERE fk_movimento_meta_venda = " + meta + ") AND " +
           v.Entre("mv.data_de_emissao", v.primeiroDia, v.ultimoDia) +
           " GROUP BY mv.codigo_do_vendedor), "
           "percentuais AS (SELECT " + v.Percentuais("per.percentual_meta") +
           " FROM tb_movimento_meta_vendas_periodo per WHERE per.fk_movimento_meta_vendas = " + meta +
           ") SELECT mmvv.pk_movimento_meta_venda_vendedor, mmvv.fk_vendedor, f.nome, mmvv.percentual_meta, "
           "mmvv.valor_cota, vd.venda_periodo, vd.venda_acumulado, vd.venda_acumulado_anterior, vd.venda_geral, "
           "vd.venda_geral_anterior, pc.percentual_periodo, pc.percentual_acumulado "
           "FROM tb_movimento_meta_vendas_vendedor mmvv INNER JOIN funcionario f ON f.codigo = mmvv.fk_vendedor "
           "INNER JOIN vendas vd ON vd.codigo_do_vendedor = mmvv.fk_vendedor AND vd.vendas_geral > 0 "
           "CROSS JOIN percentuais pc WHERE mmvv.fk_movimento_meta_venda = " + meta +
           " ORDER BY mmvv.fk_vendedor, mmvv.pk_movimento_meta_venda_vendedor";
}

std::string SqlItens(const std::string& meta, const std::string& empresa, const Vaos& v, bool grupoApresentacao) {
    // The seller of a sale line here is the one of its header.
    std::string sql =
        "WITH vendedores AS (SELECT pk_movimento_meta_venda_vendedor AS cota, fk_vendedor FROM "
        "tb_movimento_meta_vendas_vendedor WHERE fk_movimento_meta_venda = " + meta + "), "
        "linhas AS (SELECT mc.codigo_do_vendedor AS vendedor, mv.codigo_do_produto AS produto, mv.data_de_emissao, "
        "mv.valor_total, mv.quantidade FROM movimento_nota_fiscal_saida mv INNER JOIN "
        "movimento_cabecalho_nota_fiscal_saida mc ON mc.empresa = mv.empresa AND mc.sequencia = mv.sequencia "
        "WHERE " + DaLoja("mv", empresa) + " AND mc.codigo_do_vendedor IN (SELECT fk_vendedor FROM vendedores) AND " + v.Entre("mv.data_de_emissao", v.primeiroDia, v.ultimoDia) + "), ";
    const std::string percentual = "mmvpi.percentual_periodo";
    const std::string percentuais =
        " FROM tb_movimento_meta_vendas_periodo_item mmvpi INNER JOIN tb_movimento_meta_vendas_periodo per ON "
        "per.pk_meta_vendas_periodo = mmvpi.fk_movimento_meta_vendas_periodo WHERE per.fk_movimento_meta_vendas = " +
        meta;
    const std::string colunas =
        "SELECT vv.cota, vi.fk_cadastro, vi.fk_unidade, un.unidade AS nome_unidade, vi.fator_conversao, "
        "vi.quantidade, vi.valor_cota, gr.codigo AS grupo, gr.nome AS nome_grupo, "
        "coalesce(pc.percentual_periodo, 0) AS percentual_periodo, "
        "coalesce(pc.percentual_acumulado, 0) AS percentual_acumulado, "
        "coalesce(pc.percentual_geral, 0) AS percentual_geral, coalesce(vd.quantidade_apurada, 0) AS quantidade_apurada, "
        "coalesce(vd.venda_periodo, 0) AS venda_periodo, coalesce(vd.venda_acumulado, 0) AS venda_acumulado, "
        "coalesce(vd.venda_acumulado_anterior, 0) AS venda_acumulado_anterior, "
        "coalesce(vd.venda_geral, 0) AS venda_geral, coalesce(vd.venda_geral_anterior, 0) AS venda_geral_anterior, ";
    const std::string vendidoNaMeta =
        "SELECT 1 FROM movimento_nota_fiscal_saida mv WHERE " + DaLoja("mv", empresa) + " AND mv.codigo_do_produto = ";
    const std::string naMeta = " AND " + v.Entre("mv.data_de_emissao", v.inicioMeta, v.fimMeta);
    if (!grupoApresentacao)
        // An item row for each product quota whose product anybody sold in
        // the whole goal.
        return sql +
               "vendas AS (SELECT vendedor, produto, " + v.Somas("data_de_emissao", "valor_total", "quantidade") +
               " FROM linhas GROUP BY vendedor, produto), "
               "percentuais AS (SELECT mmvpi.fk_cadastro AS grupo, " + v.Percentuais(percentual) + percentuais +
               " GROUP BY mmvpi.fk_cadastro) " + colunas +
               "pd.descricao AS nome_cadastro FROM vendedores vv "
               "INNER JOIN tb_movimento_meta_vendas_vendedor_item vi ON vi.fk_movimento_meta_venda_vendedor = vv.cota "
               "INNER JOIN produto pd ON pd.codigo = vi.fk_cadastro INNER JOIN grupo gr ON gr.codigo = pd.codigo_grupo "
               "INNER JOIN cadastro_unidades un ON un.codigo = vi.fk_unidade "
               "LEFT JOIN percentuais pc ON pc.grupo = gr.codigo "
               "LEFT JOIN vendas vd ON vd.vendedor = vv.fk_vendedor AND vd.produto = vi.fk_cadastro "
               "WHERE vi.valor_cota > 0 AND EXISTS (" + vendidoNaMeta + "vi.fk_cadastro" + naMeta +
               ") ORDER BY vv.cota, gr.nome, vi.fk_cadastro, vi.pk_movimento_meta_venda_vendedor_item";
    // An item row for each presentation-group quota and each product group
    // of the group's products that anybody sold in the whole goal; its
    // figures are those of the whole presentation group.
    return sql +
           "vendas AS (SELECT ln.vendedor, gap.fk_grupo_apresentacao AS grupo_apresentacao, " +
           v.Somas("ln.data_de_emissao", "ln.valor_total", "ln.quantidade") +
           " FROM linhas ln INNER JOIN tb_grupo_apresentacao_produto gap ON gap.fk_produto = ln.produto "
           "GROUP BY ln.vendedor, gap.fk_grupo_apresentacao), "
           "vendidos AS (SELECT DISTINCT gap.fk_grupo_apresentacao AS grupo_apresentacao, pd.codigo_grupo "
           "FROM tb_grupo_apresentacao_produto gap INNER JOIN produto pd ON pd.codigo = gap.fk_produto "
           "WHERE EXISTS (" + vendidoNaMeta + "gap.fk_produto" + naMeta + ")), "
           "percentuais AS (SELECT " + metas::ComoNumero("mmvpi.fk_cadastro") + " AS grupo_apresentacao, " +
           v.Percentuais(percentual) + percentuais + " GROUP BY 1) " + colunas +
           "ga.nome_grupo_apresentacao AS nome_cadastro FROM vendedores vv "
           "INNER JOIN tb_movimento_meta_vendas_vendedor_item vi ON vi.fk_movimento_meta_venda_vendedor = vv.cota "
           "INNER JOIN tb_grupo_apresentacao ga ON ga.pk_grupo_apresentacao = " + metas::ComoNumero("vi.fk_cadastro") +
           " INNER JOIN vendidos vs ON vs.grupo_apresentacao = ga.pk_grupo_apresentacao "
           "INNER JOIN grupo gr ON gr.codigo = vs.codigo_grupo "
           "INNER JOIN cadastro_unidades un ON un.codigo = vi.fk_unidade "
           "LEFT JOIN percentuais pc ON pc.grupo_apresentacao = ga.pk_grupo_apresentacao "
           "LEFT JOIN vendas vd ON vd.vendedor = vv.fk_vendedor AND vd.grupo_apresentacao = ga.pk_grupo_apresentacao "
           "WHERE vi.valor_cota > 0 ORDER BY vv.cota, ga.nome_grupo_apresentacao, vi.fk_cadastro, gr.nome, "
           "vi.pk_movimento_meta_venda_vendedor_item";
}

}  // namespace

std::shared_ptr<cDPMetaVendas> cMapMetaVendas::ObterDadosRelatorioMetaVendas(
    std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio) {
    return Protege("ObterDadosRelatorioMetaVendas", std::shared_ptr<cDPMetaVendas>(),
                   [&] { return Apura(*dtoRelatorio); });
}

std::shared_ptr<cDPMetaVendas> cMapMetaVendas::Apura(dtoRelatorioMetaVendas& pedido) {
    auto pedida = pedido.DPMetaVendas();
    const std::string meta = std::to_string(pedida->IdentificadorMeta);
    const std::string empresa = std::to_string(EmpresaLogada());
    const rt::Date inicioRelatorio = pedido.DataInicial.DatePart(), fimRelatorio = pedido.DataFinal.DatePart();

    // 1. The goal, measured by the store's whole sales in the report span.
    auto apurada = std::make_shared<cDPMetaVendas>();
    auto rs = Consulta(SqlMeta(meta, empresa, inicioRelatorio, fimRelatorio), 1);
    if (!rs) return nullptr;
    const bool achada = !rs->Eof();
    if (achada) LeMeta(*rs, *apurada);
    rs->Close();

    // 2. The request learns the goal's dates and kind.
    pedida->DataInicio = apurada->DataInicio;
    pedida->DataEncerramento = apurada->DataEncerramento;
    pedida->TipoMeta = apurada->TipoMeta;
    if (!achada) return apurada;  // no such goal: no sellers either

    const Vaos vaos(apurada->DataInicio, apurada->DataEncerramento, inicioRelatorio, fimRelatorio);

    // 3. The sellers with a sale in the whole goal, by seller code.
    auto vendedores = apurada->ColecaoCotaVendedores();
    std::map<int32_t, std::shared_ptr<dtoCotaApuracao>> porCota;
    rs = Consulta(SqlVendedores(meta, empresa, vaos));
    if (!rs) return nullptr;
    for (int32_t i = 1; !rs->Eof(); rs->MoveNext(), ++i) {
        auto c = std::make_shared<dtoCotaApuracao>();
        c->IdentificadorCota = campo::Longo(*rs, "pk_movimento_meta_venda_vendedor");
        c->ETipoCota = ETipoCota::CotaVendedor;
        c->IDCadastro = std::to_string(campo::Longo(*rs, "fk_vendedor"));
        c->NomeCota = campo::Texto(*rs, "nome");
        c->DataInicio = inicioRelatorio;
        c->DataEncerramento = fimRelatorio;
        c->PercentualMeta = campo::Moeda(*rs, "percentual_meta");
        c->ValorCota = campo::Moeda(*rs, "valor_cota");
        c->ValorApurado = campo::Moeda(*rs, "venda_geral");
        c->PercentualMetaPeiodo = campo::Moeda(*rs, "percentual_periodo");
        c->PercentualMetaAcumulado = campo::Moeda(*rs, "percentual_acumulado");
        c->ValorVendaPeriodo = campo::Moeda(*rs, "venda_periodo");
        c->ValorVendaAcumulado = campo::Moeda(*rs, "venda_acumulado");
        c->ValorVendaPeriodoAnterior = campo::Moeda(*rs, "venda_acumulado_anterior");
        c->ValorVendaGeral = campo::Moeda(*rs, "venda_geral");
        c->ValorVendaGeralAnterior = campo::Moeda(*rs, "venda_geral_anterior");
        c->FatorConversao = rt::Currency(1);
        porCota[c->IdentificadorCota] = c;
        vendedores->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(std::to_string(i)));
    }
    rs->Close();
    if (porCota.empty()) return apurada;

    // 4. The items of every seller, in one statement; each row goes under
    //    its seller in row order.
    rs = Consulta(SqlItens(meta, empresa, vaos, apurada->TipoMeta != static_cast<int16_t>(ETipoMetaVenda::produto)));
    if (!rs) return nullptr;
    std::map<int32_t, int32_t> contagem;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto vendedor = porCota.find(campo::Longo(*rs, "cota"));
        if (vendedor == porCota.end()) continue;  // a seller without sales in the whole goal has no row
        auto c = std::make_shared<dtoCotaApuracao>();
        c->ETipoCota = ETipoCota::CotaProduto;
        c->IDCadastro = campo::Texto(*rs, "fk_cadastro");
        c->NomeCota = campo::Texto(*rs, "nome_cadastro");
        c->DataInicio = inicioRelatorio;
        c->DataEncerramento = fimRelatorio;
        c->ValorCota = campo::Moeda(*rs, "valor_cota");
        c->FatorConversao = campo::Moeda(*rs, "fator_conversao");
        c->Unidade = campo::Longo(*rs, "fk_unidade");
        c->NomeUnidade = campo::Texto(*rs, "nome_unidade");
        c->QuantidadeCota = campo::Moeda(*rs, "quantidade");
        c->QuantidadeApurada = campo::Moeda(*rs, "quantidade_apurada");
        c->GrupoCota = campo::Texto(*rs, "grupo");
        c->NomeGrupoCota = campo::Texto(*rs, "nome_grupo");
        c->PercentualMetaPeiodo = campo::Moeda(*rs, "percentual_periodo");
        c->PercentualMetaAcumulado = campo::Moeda(*rs, "percentual_acumulado");
        c->PercentualMetaGeral = campo::Moeda(*rs, "percentual_geral");
        c->ValorVendaPeriodo = campo::Moeda(*rs, "venda_periodo");
        c->ValorVendaAcumulado = campo::Moeda(*rs, "venda_acumulado");
        c->ValorVendaAcumuladoAnterior = campo::Moeda(*rs, "venda_acumulado_anterior");
        c->ValorVendaGeral = campo::Moeda(*rs, "venda_geral");
        c->ValorVendaGeralAnterior = campo::Moeda(*rs, "venda_geral_anterior");
        const int32_t posicao = ++contagem[vendedor->first];
        vendedor->second->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(std::to_string(posicao)));
    }
    rs->Close();
    return apurada;
}
