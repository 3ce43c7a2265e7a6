#pragma once
// The mapper test base plus the product registrations emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresProdutoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_marca; DELETE FROM tb_rel_cadlinha_produto; DELETE FROM tb_cad_linha_produto; "
                  "DELETE FROM grupo;");
    }
};
