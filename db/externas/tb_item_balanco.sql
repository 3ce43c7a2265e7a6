-- The products of a stock count with the stock of the counting day and the
-- difference found (provisional: the columns the count screens read).
CREATE TABLE tb_item_balanco (
    pk_itembalanco     integer NOT NULL,
    fk_empresa         integer NOT NULL,
    fk_balanco         integer NOT NULL,
    fk_produto         varchar(20),
    estoque_do_dia     numeric(19,4) DEFAULT 0,
    contidonobalanco   numeric(19,4) DEFAULT 0,
    contagem_total     numeric(19,4) DEFAULT 0,
    diferenca_estoque  numeric(19,4) DEFAULT 0,
    PRIMARY KEY (fk_empresa, pk_itembalanco)
);
CREATE INDEX tb_item_balanco_balanco_idx ON tb_item_balanco (fk_empresa, fk_balanco);
