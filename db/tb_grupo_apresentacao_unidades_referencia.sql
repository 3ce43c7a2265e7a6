-- The reference units of a presentation group; the first one is the
-- group's unit when it is inserted.
CREATE TABLE tb_grupo_apresentacao_unidades_referencia (
    pk_grupo_apresentacao_unidade_referencia  integer PRIMARY KEY,
    fk_grupo_apresentacao                     integer NOT NULL,
    fk_unidade                                integer NOT NULL
);
CREATE INDEX tb_grupo_apresentacao_unidades_referencia_grupo
    ON tb_grupo_apresentacao_unidades_referencia (fk_grupo_apresentacao);
