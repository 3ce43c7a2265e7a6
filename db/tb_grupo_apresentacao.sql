-- Presentation groups; fk_unidade is the unit of the first reference unit
-- when the group was inserted.
CREATE TABLE tb_grupo_apresentacao (
    pk_grupo_apresentacao    integer PRIMARY KEY,
    nome_grupo_apresentacao  varchar(100),
    fk_unidade               integer
);
