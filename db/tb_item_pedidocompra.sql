-- The purchase-order data of each item of an order: its status (the
-- order's situacao values), the quantity received so far and the product's
-- last purchase price and cost when the order was saved. Keys from the
-- sequence below with the store's prefix, as for the items.
CREATE SEQUENCE tb_item_pedidocompra_pk_itempedidocompra_seq;
CREATE TABLE tb_item_pedidocompra (
    pk_itempedidocompra    integer PRIMARY KEY,
    fk_empresa             integer NOT NULL,
    fk_movimentacao        integer NOT NULL,
    fk_item_movimentacao   integer NOT NULL,
    situacao_item          smallint,
    preco_compra_anterior  numeric(19,4),
    custo_anterior         numeric(19,4),
    quantidade_recebida    numeric(19,4)
);
ALTER SEQUENCE tb_item_pedidocompra_pk_itempedidocompra_seq OWNED BY tb_item_pedidocompra.pk_itempedidocompra;
CREATE INDEX tb_item_pedidocompra_movimentacao_idx ON tb_item_pedidocompra (fk_empresa, fk_movimentacao);
CREATE INDEX tb_item_pedidocompra_item_idx ON tb_item_pedidocompra (fk_item_movimentacao);
