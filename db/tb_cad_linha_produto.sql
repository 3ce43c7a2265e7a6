-- Product lines: each belongs to one product group (grupo.codigo).
CREATE TABLE tb_cad_linha_produto (
    pk_codigo   integer PRIMARY KEY,
    descricao   varchar(60),
    fk_grupo    varchar(20),
    inativo     smallint NOT NULL DEFAULT 0
);
