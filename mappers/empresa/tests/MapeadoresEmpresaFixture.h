#pragma once
// The mapper test base plus the company tables emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresEmpresaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM empresa_adicional; DELETE FROM tb_data_atualizacao; DELETE FROM cadastro_cidades;");
    }
};
