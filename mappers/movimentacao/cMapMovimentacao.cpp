/*
 * Saves and deletes a movement as a whole: the header row in tb_movimentacao plus the rows that
 * hang from it. A save writes the header first, because the others need its key, then the items,
 * the parameter marks and the invoice totals. A delete goes the other way and leaves the header
 * for last. Both stop at the first step that returns false, without undoing the earlier ones
 * themselves.
 */
#include <mappers/movimentacao/cMapMovimentacao.h>

#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>
#include <mappers/movimentacao/cMapItemMovimentacao.h>
#include <mappers/movimentacao/cMapNotasFiscais.h>
#include <mappers/movimentacao/cMapParametroCalculo.h>

#include <domain/movimentacao/cDPMovimentacao.h>

cMapMovimentacao::cMapMovimentacao() : cMapeador("cMapMovimentacao", Nivel::Proprio) {}

// bolAlterar chooses between updating and inserting the header, and is handed on unchanged to the
// items, marks and totals.
bool cMapMovimentacao::PersisteDadosnaTabela(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao,
                                             bool& bolAlterar) {
    return Protege("PersisteDadosnaTabela", false, [&] {
        auto mov = cDPMovimentacao;
        prop::Definido(mov);
        const int32_t empresa = movimento::Empresa(*mov);
        cMapItemMovimentacao itens;
        cMapNotasFiscais notas;
        cMapParametroCalculo parametros;
        // The manager has to be handed over before the first write; otherwise these mappers would
        // write through their own managers, outside the order's transaction.
        itens.gPersistencia(gPersistencia());
        notas.gPersistencia(gPersistencia());
        parametros.gPersistencia(gPersistencia());

        ColunasSql c;
        // Company and creation date are set only on insert. A change keeps the stored creation
        // date and uses the company just to find the row.
        if (!bolAlterar) c.Numero("fk_empresa", empresa).Data("data_criacao", mov->DataCriacao);
        c.Data("data_entrega", mov->DataEntrega)
            .Texto("observacoes", mov->Observacao)
            .CodigoOuNulo("fk_funcionario", mov->DPFuncionario()->Codigo)
            .Data("data_saida", mov->DataSaida)
            .CodigoOuNulo("fk_formafaturamento", mov->DPFormaFaturamento()->Codigo);
        if (bolAlterar) {
            if (!Gerente().AlterarRecordset("tb_movimentacao", c.Atribuicoes(),
                                            "pk_movimentacao = " + std::to_string(mov->Identificador) +
                                                " AND fk_empresa = " + std::to_string(empresa),
                                            empresa, false))
                return false;
        } else {
            // A key no other store gives: the items, taxes and totals that
            // name it find this header when the other stores replay them.
            mov->Identificador = InsereComChaveDaLoja(Gerente(), Utl(), "tb_movimentacao", "pk_movimentacao",
                                                      "tb_movimentacao_pk_movimentacao_seq", c, empresa);
            // A key of 0 means the insert failed. Stopping here keeps items from being written
            // under a movement that does not exist.
            if (mov->Identificador == 0) return false;
        }
        if (!itens.PersisteDadosItemMovimentacao(mov, bolAlterar)) return false;
        // With the flag off the marks are not touched and the save goes on to the totals. With it
        // on, a false result ends the save before them.
        if (mov->UtilizaParamCalcCadastro && !rt::CBool(parametros.PersisteDadosRelacMovimentacao(mov, bolAlterar)))
            return false;
        // The totals take their movement key and company from their own DPMovimentacao link, so
        // DPNotas must point back to this movement.
        return notas.PersisteDadosNotasFiscais(mov->DPNotas(), bolAlterar);
    });
}

bool cMapMovimentacao::ExcluirMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ExcluirMovimentacao", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        const int32_t empresa = movimento::Empresa(mov);
        if (!cMapParametroCalculo().ExcluirRelMovimentacao(cDPMovimentacao)) return false;
        // While the items still exist: the transports they refer to.
        if (!Gerente().DeleteSintetico("tb_transporte",
                                       "(pk_transporte, fk_empresa) IN (SELECT fk_transporte, fk_empresa FROM "
                                       "tb_item_movimentacao WHERE " +
                                           movimento::Linhas(mov) + ")",
                                       empresa, false, false))
            return false;
        if (!cMapNotasFiscais().ExcluirNotas(cDPMovimentacao)) return false;
        if (!cMapItemMovimentacao().ExcluirItemMovimentacao(cDPMovimentacao)) return false;
        // Reached only after the dependent rows are gone, so a failure earlier leaves the header
        // in place and the movement can still be found by its key.
        return Gerente().DeleteSintetico("tb_movimentacao",
                                         "pk_movimentacao = " + std::to_string(mov.Identificador) +
                                             " AND fk_empresa = " + std::to_string(empresa),
                                         empresa, false, false);
    });
}
