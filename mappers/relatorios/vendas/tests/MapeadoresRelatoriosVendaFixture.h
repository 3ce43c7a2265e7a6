#pragma once
// The mapper test base plus the sale, order and return tables, the
// registrations the printouts and sales reports join, and the tables of a
// line's grid, lots, stock addresses, traceability and measures, emptied.

#include <mappers/testing/MapeadoresTest.h>

class MapeadoresRelatoriosVendaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; "
            "DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_cancelada; "
            "DELETE FROM duplicata_receber; DELETE FROM prazo_medio; DELETE FROM tb_motivo_cancelamento; "
            "DELETE FROM condicao_pagamento; DELETE FROM cliente; DELETE FROM grupo_clientes; "
            "DELETE FROM cadastro_rotas; DELETE FROM transportadora; DELETE FROM produto; DELETE FROM tb_marca; "
            "DELETE FROM dados_impressora; DELETE FROM tb_movimento_endereco_estoque; "
            "DELETE FROM tb_endereco_estoque; DELETE FROM tb_rastreabilidade; "
            "DELETE FROM tb_rastreabilidade_movimento; DELETE FROM tb_rastreabilidade_movimento_documento; "
            "DELETE FROM tb_altura_largura_item; DELETE FROM movimento_lote; DELETE FROM cadastro_caracteristica; "
            "DELETE FROM cadastro_tamanhocaracteristica; DELETE FROM movimento_grade; DELETE FROM cadastro_cores; "
            "DELETE FROM movimento_entrada_saida_grade;");
    }
};
