/*
 * Starts the invoice mapper tests from empty tables: after the base setup it deletes headers,
 * items, taxes, price changes and registrations, and derived fixtures then insert their own rows.
 */
#pragma once
// The mapper test base plus the invoice tables and the registrations the
// invoice queries join emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresNotasFiscaisTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // A derived SetUp has to call this one before its inserts, or its rows would be deleted
        // too.
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_cancelada; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
            "DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_impostos; DELETE FROM variacao_preco; "
            "DELETE FROM produto; DELETE FROM fornecedor; DELETE FROM forma_faturamento; DELETE FROM cliente; "
            "DELETE FROM cadastro_cidades; DELETE FROM funcionario; DELETE FROM fornecedor_produtos;");
    }
};
