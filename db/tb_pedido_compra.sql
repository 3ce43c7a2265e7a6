-- Purchase orders, one row on top of each order's movement header. The
-- order number is given by the database on insert; a change, a status
-- change and a delete find the row by company and movement. situacao:
-- 1 open, 2 authorized, 3 confirmed, 4 closed, 5 cancelled, 6 closed
-- automatically.
CREATE TABLE tb_pedido_compra (
    numeropedido            serial PRIMARY KEY,
    fk_movimentacao         integer NOT NULL,
    fk_empresa              integer NOT NULL,
    fk_fornecedor           integer,
    situacao                smallint,
    numeropedidofornecedor  varchar(60),
    nomevendedorfornecedor  varchar(60)
);
CREATE INDEX tb_pedido_compra_movimentacao_idx ON tb_pedido_compra (fk_empresa, fk_movimentacao);
