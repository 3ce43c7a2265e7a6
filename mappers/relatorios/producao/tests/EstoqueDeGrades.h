#pragma once
// The grid stock of the grid report tests, over empty tables: grade 1
// (adult: sizes M and G) and grade 2 (children: size 8). Products 101
// CAMISA (group 1, subcode 3) in M blue 3, M green 5, G blue 0; 102 BERMUDA
// (group 1, subcode 1) in G blue -2; 103 AGASALHO (group 2, subcode 2) in 8
// green 1 and M blue 4; 104 is no grid product. Company 4 holds 50 of 101 M
// blue.

inline constexpr const char* kEstoqueDeGrades =
    "INSERT INTO grupo (codigo, nome) VALUES ('1', 'ADULTO'), ('2', 'INFANTIL');"
    "INSERT INTO produto (codigo, subcodigo, descricao, referencia, marca, preco_atacado, preco_varejo, "
    "codigo_grupo, utiliza_grade) VALUES ('101', 3, 'CAMISA', 'REF1', 'ACME', 10, 15, '1', 1), "
    "('102', 1, 'BERMUDA', 'REF2', 'ACME', 20, 30, '1', 1), ('103', 2, 'AGASALHO', 'REF3', 'KIDS', 40, 50, "
    "'2', 1), ('104', 4, 'AVULSO', 'REF4', 'ACME', 1, 1, '1', 0);"
    "INSERT INTO cad_grade (grade_id, grade_descricao, categoria) VALUES (1, 'ADULTO PMG', 'ROUPA ADULTA'), "
    "(2, 'INFANTIL', 'ROUPA INFANTIL');"
    "INSERT INTO movimento_grade (codigo, movg_tamanho, movg_cadg_id) VALUES (10, 'M', 1), (11, 'G', 1), "
    "(20, '8', 2);"
    "INSERT INTO cadastro_cores (codigo, descricao) VALUES (1, 'AZUL'), (2, 'VERDE');"
    "INSERT INTO cadastro_caracteristica (codigo, codigo_produto) VALUES (1, '101'), (2, '102'), (3, '103'), "
    "(4, '104');"
    "INSERT INTO cadastro_tamanhocaracteristica (id_cadtamanhocaracteristica, codigo_caract, codigo_tamanho, "
    "codigo_cores, inativo) VALUES (1001, 1, 10, 1, 0), (1002, 1, 10, 2, 0), (1003, 1, 11, 1, 0), "
    "(2001, 2, 11, 1, 0), (3001, 3, 20, 2, 0), (3002, 3, 10, 1, 0), (4001, 4, 10, 1, 0);"
    "INSERT INTO estoque_tamanho (id_cadtamanhocaracteristica, empresa, quantidade) VALUES (1001, 3, 3), "
    "(1002, 3, 5), (1003, 3, 0), (2001, 3, -2), (3001, 3, 1), (3002, 3, 4), (4001, 3, 7), (1001, 4, 50);"
    // The green M moved last: a colour must not take another colour's stock.
    "INSERT INTO movimento_entrada_saida_grade (id_cadtamanhocaracteristica) VALUES (1001), (1003), (2001), "
    "(3001), (3002), (4001), (1002)";
