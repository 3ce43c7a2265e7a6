/*
 * Books one whole journal entry: the header first, whose new key the later rows carry, then the
 * link rows and last the debit and credit lines. It stops at the first insert that fails and
 * returns 0, leaving the rows already written to the caller's transaction, which has to be rolled
 * back.
 */
#include <mappers/contabil/LancamentoDaLoja.h>

#include <mappers/frame/ChaveDaLoja.h>

#include <core/cGerentePersistencia.h>

int32_t LancaComChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, int32_t empresa,
                            const LancamentoDaLoja& lancamento) {
    ColunasSql cabecalho;
    cabecalho.Data("data_movimento", lancamento.data).Texto("historico", lancamento.historico);
    const int32_t chave = InsereComChaveDaLoja(gerente, utl, "tb_movimento_contabil", "pk_movimento_contabil",
                                               "tb_movimento_contabil_pk_movimento_contabil_seq", cabecalho, empresa);
    if (chave == 0) return 0;
    for (const auto& ligacao : lancamento.ligacoes) {
        ColunasSql c;
        c.Numero("empresa", empresa).Numero("fk_movimento_contabil", chave);
        if (!gerente.InserirRecordset("tb_movimento_fiscal_movimento_contabil",
                                      c.Colunas() + ", " + ligacao.Colunas(), c.Valores() + ", " + ligacao.Valores(),
                                      empresa, false))
            return 0;
    }
    // Both lines take the same value, so the entry balances: a valor of 150 gives a D row of 150
    // and a C row of 150.
    for (const auto& [conta, tipo] : {std::pair{&lancamento.contaDebito, "D"}, std::pair{&lancamento.contaCredito, "C"}}) {
        ColunasSql c;
        c.Numero("fk_movimento_contabil", chave)
            .Texto("fk_conta_contabil", *conta)
            .Numero("empresa", empresa)
            .Texto("tipo_movimento", tipo)
            .Decimal("valor", lancamento.valor);
        if (!gerente.InserirRecordset("tb_movimento_conta_contabil", c.Colunas(), c.Valores(), empresa, false))
            return 0;
    }
    return chave;
}
