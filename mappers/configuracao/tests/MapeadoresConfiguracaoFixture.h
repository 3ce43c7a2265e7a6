#pragma once
// The mapper test base plus the parameters and chart-of-accounts tables
// emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresConfiguracaoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; DELETE FROM plano_conta; "
                  "DELETE FROM tb_esquema_centro_custo; DELETE FROM cadastro_centro_custo;");
    }
};
