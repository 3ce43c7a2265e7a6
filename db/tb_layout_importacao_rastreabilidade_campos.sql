-- The fields of a traceability layout, one row per field. tipo_campo is
-- the datum the field carries (0 product code, 1 product description,
-- 2 unit, 3 identifier, 4 traceability quantity, 5 unit quantity);
-- numero_ordem places it on a delimited line, posicao_inicial and
-- posicao_final on a fixed-width one.
CREATE TABLE tb_layout_importacao_rastreabilidade_campos (
    pk_layout_importacao_rastreabilidade_campos  integer PRIMARY KEY,
    fk_layout_importacao_rastreabilidade         integer NOT NULL,
    tipo_campo                                   integer,
    numero_ordem                                 integer,
    posicao_inicial                              integer,
    posicao_final                                integer
);
CREATE INDEX tb_layout_importacao_rastreabilidade_campos_layout
    ON tb_layout_importacao_rastreabilidade_campos (fk_layout_importacao_rastreabilidade);
