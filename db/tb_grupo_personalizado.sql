-- Custom client groups, each of one type.
CREATE TABLE tb_grupo_personalizado (
    pk_grupo_personalizado       integer PRIMARY KEY,
    fk_grupo_personalizado_tipo  integer,
    nome_grupo_personalizado     varchar(100)
);
