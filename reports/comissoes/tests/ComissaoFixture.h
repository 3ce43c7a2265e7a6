#pragma once
// February 2024 in store 3, worked out by hand: sellers and participants
// ANA (10), BIA (20), CAIO (30, the seller of every sale); products P1
// PARAFUSO (group 01) and 00015 PORCA (02).
// - sale 1 (invoice 501, 10/02, MERCADO SILVA of CAMPINAS): 2 x P1 for
//   200,00 paying 10,00 shared ANA 50 % and BIA 50 %; 1 x 00015 for 100,00
//   paying 4,00, all ANA;
// - sale 2 (invoice 502, 15/02): 1 x P1 for 50,00, no commission;
// - return 3 (invoice 900, 20/02): 1 x P1 for 40,00 taking back 2,00 of ANA;
// - a manual adjustment of 3,00 to BIA on 25/02.
#include "ComissoesTest.h"

class ComissaoFixture : public ComissoesTest {
protected:
    void SetUp() override {
        ComissoesTest::SetUp();
        Db().Exec(
            "INSERT INTO funcionario (codigo, nome, comissao_varejo, inativo) VALUES (10, 'ANA', 2.5, 0), "
            "(20, 'BIA', 1, 0), (30, 'CAIO', 0, 0);"
            "INSERT INTO tb_cadastro_comissao_grupo_participantes (pk_grupo_participante, fk_vendedor_principal, "
            "nome_grupo_participantes) VALUES (1, 30, 'SUL');"
            "INSERT INTO produto (codigo, descricao, codigo_grupo, unidade) VALUES ('P1', 'PARAFUSO', '01', 'UN'), "
            "('00015', 'PORCA', '02', 'UN');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, codigo_do_cliente, "
            "nome_do_cliente, cidade, uf, data_de_emissao, venda, saida_dev, codigo_do_vendedor, nome_do_vendedor) "
            "VALUES (3, 1, 501, 7, 'MERCADO SILVA', 'CAMPINAS', 'SP', '2024-02-10', 'V', 'S', 30, 'CAIO'), "
            "(3, 2, 502, 7, 'MERCADO SILVA', 'CAMPINAS', 'SP', '2024-02-15', 'V', 'S', 30, 'CAIO');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
            "(100, 3, 1, 501, 'P1', 30, 2, 200, '2024-02-10'), (101, 3, 1, 501, '00015', 30, 1, 100, '2024-02-10'), "
            "(102, 3, 2, 502, 'P1', 30, 1, 50, '2024-02-15');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, codigo_do_cliente, "
            "nome_do_cliente, cidade, uf, data_de_emissao, venda, codigo_do_vendedor) VALUES "
            "(3, 3, 7, 'MERCADO SILVA', 'CAMPINAS', 'SP', '2024-02-20', 'V', 30);"
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
            "codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
            "(200, 3, 3, 900, 'P1', 30, 1, 40, '2024-02-20');"
            "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
            "fk_item_venda, fk_item_dev, percentual_comissao, valor_comissao, tipo_movimento, data_movimento) VALUES "
            "(1, 3, 1, 100, NULL, 5, 10, 0, NULL), (2, 3, 1, 101, NULL, 4, 4, 0, NULL), "
            "(3, 3, 1, NULL, 200, 5, -2, 1, NULL), (4, 3, 1, NULL, NULL, 0, 3, 3, '2024-02-25');"
            "INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, "
            "fk_movimento_comissao, fk_participante, percentual_participacao, valor_comissao_participante) VALUES "
            "(1, 1, 10, 50, 5), (2, 1, 20, 50, 5), (3, 2, 10, 100, 4), (4, 3, 10, 100, -2), (5, 4, 20, 100, 3)");
    }
};
