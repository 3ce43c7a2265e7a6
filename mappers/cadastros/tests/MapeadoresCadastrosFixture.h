/*
 * Gives each registration-mapper test empty tables, so that a test sees only the rows it inserts
 * itself.
 */
#pragma once
// The mapper test base plus the seal, card-terminal, fixed-asset and
// delinquency-range tables emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresCadastrosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        // The base setup comes first, so any rows it may put into these tables are removed as
        // well.
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_autorizacao_lacre; DELETE FROM tb_lacre; DELETE FROM tb_lacre_funcionario; "
                  "DELETE FROM tb_lacre_servico; DELETE FROM movimento_cabecalho_servicos; DELETE FROM cadastro_pos; "
                  "DELETE FROM tb_credenciadora; DELETE FROM tb_gerenciador_tef; "
                  "DELETE FROM tb_movimento_financeiro_misto; DELETE FROM tb_bem_imobilizado; "
                  "DELETE FROM tb_cadastro_faixa_periodo;");
    }
};
