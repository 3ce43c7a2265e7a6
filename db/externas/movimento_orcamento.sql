-- Quote and sale-order lines, written by the sales program (provisional:
-- the columns the stock processing reads).
CREATE TABLE movimento_orcamento (
    empresa            integer NOT NULL,
    numero_pedido      integer NOT NULL,
    codigo_do_produto  varchar(20),
    quantidade         numeric(19,4) DEFAULT 0,
    data_de_emissao    date
);
CREATE INDEX movimento_orcamento_pedido_idx ON movimento_orcamento (numero_pedido);
