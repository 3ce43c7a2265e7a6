#pragma once
// The mapper test base plus the holder, bank-account, fee and payment
// condition tables emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresFinanceiroTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM banco; DELETE FROM tb_banco; DELETE FROM tb_conta_corrente; DELETE FROM financeira; "
                  "DELETE FROM condicao_pagamento;");
    }
};
