// The recalculation of a goal's totals from its sellers' item quotas and
// the percentages its period items give each group.
#include <mappers/metas/cMapMetaVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/metas/MetaVendasSql.h>

#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Error.h>

int64_t cMapMetaVendas::AlteraSemReplicacao(const std::string& sql) {
    // Run as a query that counts what it changed, so that a refused
    // statement reaches the caller (and fails the recalculation) instead of
    // reading as "no row changed"; like every plain statement, it writes no
    // replication row.
    auto rs = Gerente().AbreConsulta("WITH alterados AS (" + sql + " RETURNING 1) SELECT count(*) AS linhas FROM alterados");
    const int64_t linhas = rs->Eof() ? 0 : static_cast<int64_t>(campo::Duplo(*rs, "linhas"));
    rs->Close();
    return linhas;
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::Recalcula(int32_t idMeta, bool grupoApresentacao) {
    const std::string meta = std::to_string(idMeta);
    auto r = std::make_shared<cDPRetorno>();
    EmUnidade([&] {
        // 1. The target: the item quotas of every seller of the goal (0 when
        //    there is none).
        auto rs = Gerente().AbreConsulta(
            "SELECT sum(tmvp.valor_cota) as total_meta FROM tb_movimento_meta_vendas_vendedor tmv "
            "INNER JOIN tb_movimento_meta_vendas_vendedor_item tmvp ON tmvp.fk_movimento_meta_venda_vendedor = "
            "tmv.pk_movimento_meta_venda_vendedor WHERE tmv.fk_movimento_meta_venda = " + meta);
        const rt::Currency total = rs->Eof() ? rt::Currency() : campo::Moeda(*rs, "total_meta");
        rs->Close();
        const std::string totalSql = cUtlGeral::LiteralDecimal(rt::Variant(total));
        const bool semTotal = total == rt::Currency();

        // 2. The goal's target.
        AlteraSemReplicacao(" UPDATE tb_movimento_meta_vendas SET valor_meta = " + totalSql +
                            " WHERE pk_movimento_meta_vendas = " + meta);

        // 3. Each period's value and share from the pairs of item quota and
        //    period item of the same group; a target of 0 gives shares of 0.
        const std::string par =
            grupoApresentacao
                ? "INNER JOIN tb_grupo_apresentacao ga ON ga.pk_grupo_apresentacao = " +
                      metas::ComoNumero("mmvp.fk_cadastro") + " AND ga.pk_grupo_apresentacao = " +
                      metas::ComoNumero("mmvpi.fk_cadastro")
                : "INNER JOIN produto pd ON pd.codigo = mmvp.fk_cadastro INNER JOIN grupo gr ON gr.codigo = "
                  "pd.codigo_grupo AND gr.codigo = mmvpi.fk_cadastro";
        const std::string nomeGrupo = grupoApresentacao ? "ga.nome_grupo_apresentacao" : "gr.nome";
        AlteraSemReplicacao(
            "update tb_movimento_meta_vendas_periodo set valor_cota = cota, percentual_meta = percentual from ("
            "SELECT pk_meta_vendas_periodo as periodo, sum(valor_cota)as cota, "
            "sum(CASE WHEN valor_meta = 0 THEN 0 ELSE (valor_cota / valor_meta) * 100 END) as percentual FROM ("
            "SELECT mmvpi.fk_cadastro, " + nomeGrupo + " AS nome_grupo, mmv.valor_meta, "
            "per.pk_meta_vendas_periodo, per.data_inicio, per.data_encerramento, "
            "sum((mmvp.valor_cota /100) * mmvpi.percentual_periodo) as valor_cota "
            "FROM tb_movimento_meta_vendas mmv "
            "INNER JOIN tb_movimento_meta_vendas_vendedor mmvv ON mmvv.fk_movimento_meta_venda = "
            "mmv.pk_movimento_meta_vendas "
            "INNER JOIN tb_movimento_meta_vendas_vendedor_item mmvp ON mmvp.fk_movimento_meta_venda_vendedor = "
            "mmvv.pk_movimento_meta_venda_vendedor "
            "INNER JOIN tb_movimento_meta_vendas_periodo per ON per.fk_movimento_meta_vendas = "
            "mmv.pk_movimento_meta_vendas "
            "INNER JOIN tb_movimento_meta_vendas_periodo_item mmvpi ON mmvpi.fk_movimento_meta_vendas_periodo = "
            "per.pk_meta_vendas_periodo " + par + " WHERE mmv.pk_movimento_meta_vendas = " + meta +
            " GROUP BY mmvpi.fk_cadastro, " + nomeGrupo + ", mmv.valor_meta, per.data_inicio, per.data_encerramento, "
            "per.pk_meta_vendas_periodo) pares GROUP BY pk_meta_vendas_periodo) soma "
            "WHERE tb_movimento_meta_vendas_periodo.pk_meta_vendas_periodo = soma.periodo");

        // 4. Every period's value from its share.
        AlteraSemReplicacao(" UPDATE tb_movimento_meta_vendas_periodo SET valor_cota = ((percentual_meta * " +
                            totalSql + ")/ 100) WHERE fk_movimento_meta_vendas = " + meta);

        // 5. Every seller's share of the target, from the seller row's own
        //    quota value.
        const std::string parte =
            semTotal ? std::string("0") : "((valor_cota / " + totalSql + ")* 100)";
        const int64_t vendedores = AlteraSemReplicacao(" UPDATE tb_movimento_meta_vendas_vendedor SET percentual_meta = " +
                                                       parte + " WHERE fk_movimento_meta_venda = " + meta);
        if (vendedores > 0) {
            r->Resultado = true;
            r->tipo = eTipoRetorno::Sucesso;
        } else {
            r->Resultado = false;
            r->tipo = eTipoRetorno::Alerta;
            r->Mensagem = "Não foi possível atualizar os totalizadores da meta!";
        }
        return true;
    });
    return r;
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::CalcularTotalMeta(int32_t& lngIdMeta) {
    return Protege("CalcularTotalMeta", std::shared_ptr<cDPRetorno>(), [&] { return Recalcula(lngIdMeta, false); });
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::CalcularMetaPorGrupoApresentacao(int32_t& lngIdMeta) {
    return Protege("CalcularMetaPorGrupoApresentacao", std::shared_ptr<cDPRetorno>(),
                   [&] { return Recalcula(lngIdMeta, true); });
}
