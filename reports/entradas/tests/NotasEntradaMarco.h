#pragma once
// March 2024 in store 3, for the incoming-invoice report's tests: invoice
// 101 of ALFA DISTRIBUIDORA (15) issued 01/03 and entered 05/03, 10 kg of
// ARROZ for 100,00; invoice 102 of BETA COMERCIO (16) issued 28/02 and
// entered 02/03, 5 BALA for 50,00, both COMPRA A PRAZO (5); return 900 to
// ALFA issued 27/02 and dated 03/03, 2 kg of ARROZ for 20,00, as DEVOLUCAO
// (6). The tables it fills are emptied first.

inline constexpr const char* kNotasEntradaMarco =
    "DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
    "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
    "DELETE FROM fornecedor; DELETE FROM forma_faturamento; DELETE FROM produto;"
    "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, inativo) VALUES "
    "(15, 'ALFA DISTRIBUIDORA', 'ALFA', 0), (16, 'BETA COMERCIO', 'BETA', 0);"
    "INSERT INTO forma_faturamento (codigo, descricao) VALUES (5, 'COMPRA A PRAZO'), (6, 'DEVOLUCAO');"
    "INSERT INTO produto (codigo, descricao, unidade) VALUES ('A', 'ARROZ', 'KG'), ('B', 'BALA', 'UN');"
    "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_emissao, "
    "data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, total_da_nota) VALUES "
    "(3, 1, 101, '2024-03-01', '2024-03-05', 15, 'ALFA DISTRIBUIDORA', 5, 100), "
    "(3, 2, 102, '2024-02-28', '2024-03-02', 16, 'BETA COMERCIO', 5, 50);"
    "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
    "nome_do_produto, unidade, quantidade, valor_unitario, valor_total) VALUES "
    "(1, 3, 1, 101, 'A', 'ARROZ', 'KG', 10, 10, 100), (2, 3, 2, 102, 'B', 'BALA', 'UN', 5, 10, 50);"
    "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, data_de_emissao, "
    "data, saida_dev, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento, total_da_nota) VALUES "
    "(3, 7, 900, '2024-02-27', '2024-03-03', 'D', 15, 'ALFA DISTRIBUIDORA', 6, 20);"
    "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
    "valor_unitario, valor_total) VALUES (700, 3, 7, 'A', 2, 10, 20)";
