-- The units a product of a presentation group is presented in, with the
-- conversion factor of each.
CREATE TABLE tb_grupo_apresentacao_unidade (
    pk_grupo_apresentacao_unidade  integer PRIMARY KEY,
    fk_grupo_apresentacao_produto  integer NOT NULL,
    fk_unidade                     integer NOT NULL,
    fator_conversao                numeric(15,4)
);
CREATE INDEX tb_grupo_apresentacao_unidade_produto
    ON tb_grupo_apresentacao_unidade (fk_grupo_apresentacao_produto);
