-- Participant groups, each led by a main seller (funcionario.codigo).
CREATE TABLE tb_cadastro_comissao_grupo_participantes (
    pk_grupo_participante     integer PRIMARY KEY,
    fk_vendedor_principal     integer,
    nome_grupo_participantes  varchar(100)
);
