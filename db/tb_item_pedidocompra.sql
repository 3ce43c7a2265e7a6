-- The purchase-order side of a movement item: quantity received so far and
-- the item's situation ('1' open). Owned by the order-item mapper
-- (cMapItemPedidoCompra).
CREATE TABLE tb_item_pedidocompra (
    fk_empresa            integer NOT NULL,
    fk_item_movimentacao  bigint NOT NULL,
    fk_movimentacao       bigint NOT NULL,
    quantidade_recebida   numeric(19,4) DEFAULT 0,
    situacao_item         varchar(1),
    PRIMARY KEY (fk_empresa, fk_item_movimentacao)
);
