#pragma once
// The address movements of store 3 in March 2026 that the stock-address
// movement tests share, at addresses 1 and 2 (the test writes them with its
// own descriptions) for products P1 to P4: one movement of each type, an
// order line that is not open ('O') and a cancelled one ('C', of P4 alone);
// P3 moved only in April.

inline constexpr const char* kMovimentosEnderecoDeMarco =
    "INSERT INTO tb_acerto_endereco_estoque (fk_empresa, pk_acerto_endereco_estoque, data_hora, fk_produto, "
    "fk_endereco_estoque, quantidade) VALUES (3, 50, '2026-03-05 10:30', 'P1', 1, -5); "
    "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, data_de_entrada, "
    "codigo_do_produto, quantidade) VALUES (1, 3, 1, 100, '2026-03-06', 'P1', 4), "
    "(2, 3, 2, 101, '2026-04-01', 'P3', 50); "
    "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, data_de_emissao, "
    "codigo_do_produto, quantidade) VALUES (1, 3, 1, 200, '2026-03-07', 'P1', 3), "
    "(2, 3, 1, 200, '2026-03-07', 'P1', 1); "
    "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, data_de_emissao, "
    "codigo_do_produto, quantidade) VALUES (1, 3, 1, 300, '2026-03-08', 'P2', 2); "
    "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, data_de_emissao, codigo_do_produto, "
    "quantidade, fator_conversao) VALUES (1, 3, 400, '2026-03-09', 'P2', 2, 12), "
    "(2, 3, 400, '2026-03-09', 'P2', 1, 6), (3, 3, 401, '2026-03-10', 'P1', 9, 1), "
    "(4, 3, 402, '2026-03-10', 'P4', 7, 1); "
    "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, tipo_movimentacao, "
    "fk_acerto_endereco_estoque, fk_item_entrada, fk_item_saida, fk_item_devolvida, fk_item_orcamento) VALUES "
    "(3, 'P1', 1, 'T', 50, NULL, NULL, NULL, NULL), (3, 'P1', 1, 'E', NULL, 1, NULL, NULL, NULL), "
    "(3, 'P1', 1, 'S', NULL, NULL, 1, NULL, NULL), (3, 'P1', 2, 'DC', NULL, NULL, 2, NULL, NULL), "
    "(3, 'P2', 2, 'DV', NULL, NULL, NULL, 1, NULL), (3, 'P2', 2, 'V', NULL, NULL, NULL, NULL, 1), "
    "(3, 'P2', 1, 'R', NULL, NULL, NULL, NULL, 2), (3, 'P1', 1, 'O', NULL, NULL, NULL, NULL, 3), "
    "(3, 'P4', 1, 'C', NULL, NULL, NULL, NULL, 4), (3, 'P3', 1, 'E', NULL, 2, NULL, NULL, NULL)";
