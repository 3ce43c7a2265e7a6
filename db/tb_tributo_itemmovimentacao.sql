-- The tax figures of a movement item, one row per tax kind of tb_tributo
-- (a rate or an amount, as the kind's tipo_valor_tributo says).
CREATE TABLE tb_tributo_itemmovimentacao (
    fk_item_movimentacao  integer NOT NULL,
    fk_movimentacao       integer NOT NULL,
    fk_empresa            integer NOT NULL,
    fk_tributo            integer NOT NULL,
    valor_tributo         numeric(19,4)
);
CREATE INDEX tb_tributo_itemmovimentacao_movimentacao_idx ON tb_tributo_itemmovimentacao (fk_empresa, fk_movimentacao);
CREATE INDEX tb_tributo_itemmovimentacao_item_idx ON tb_tributo_itemmovimentacao (fk_item_movimentacao);
