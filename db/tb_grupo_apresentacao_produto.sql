-- The products of a presentation group.
CREATE TABLE tb_grupo_apresentacao_produto (
    pk_grupo_apresentacao_produto  integer PRIMARY KEY,
    fk_grupo_apresentacao          integer NOT NULL,
    fk_produto                     varchar(20) NOT NULL
);
CREATE INDEX tb_grupo_apresentacao_produto_grupo ON tb_grupo_apresentacao_produto (fk_grupo_apresentacao);
CREATE INDEX tb_grupo_apresentacao_produto_produto ON tb_grupo_apresentacao_produto (fk_produto);
