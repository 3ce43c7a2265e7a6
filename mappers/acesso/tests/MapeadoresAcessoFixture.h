#pragma once
// The mapper test base plus the users' rights and the gate emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresAcessoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM menu; DELETE FROM replicacao_libera_cadastro; DELETE FROM tb_informacoes_senha_externa;");
    }
};
