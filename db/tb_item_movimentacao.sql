-- The items of a movement (a purchase order's products among them). Owned
-- by the movement-item mapper (cMapItemMovimentacao).
CREATE TABLE tb_item_movimentacao (
    pk_item_movimentacao  bigint NOT NULL,
    fk_empresa            integer NOT NULL,
    fk_movimentacao       bigint NOT NULL,
    fk_produto            varchar(20),
    quantidade            numeric(19,4),
    PRIMARY KEY (fk_empresa, pk_item_movimentacao)
);
