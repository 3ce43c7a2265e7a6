-- The items of an internal consumption movement; the key is the highest
-- of the whole table + 1.
CREATE TABLE tb_item_movimentacaoconsumo (
    pk_item                 integer PRIMARY KEY,
    fk_movimentacaoconsumo  integer NOT NULL,
    fk_produto              varchar(20),
    quantidade              numeric(19,4)
);
CREATE INDEX tb_item_movimentacaoconsumo_mov_idx ON tb_item_movimentacaoconsumo (fk_movimentacaoconsumo);
