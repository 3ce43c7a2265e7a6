-- The quantity steps of progressive discounts per product and unit: the
-- product's main unit, or a secondary unit (unidade_secundaria true) with
-- its conversion factor. Buying at least quantidade earns
-- percentual_desconto; percentual_apresentacao is shown by the sale prompt.
CREATE TABLE tb_desconto_progressivo_produto (
    pk_desconto_progressivo_produto  serial PRIMARY KEY,
    fk_empresa                       integer,
    fk_produto                       varchar(20) NOT NULL,
    fk_unidade                       integer,
    unidade_secundaria               boolean NOT NULL DEFAULT false,
    fator_conversao                  numeric(15,4),
    quantidade                       numeric(15,4),
    percentual_desconto              numeric(15,4),
    percentual_apresentacao          numeric(15,4)
);
CREATE INDEX tb_desconto_progressivo_produto_produto
    ON tb_desconto_progressivo_produto (fk_produto, fk_unidade);
