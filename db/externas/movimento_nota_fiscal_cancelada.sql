-- The lines of cancelled sales, written by the point of sale when a sale
-- is cancelled: each repeats the order line it came from (sequencia,
-- product, quantity, values, factor and discounts), which is how a
-- cancellation printout finds the line's height-and-width measure.
CREATE TABLE movimento_nota_fiscal_cancelada (
    pk_codigo          bigint PRIMARY KEY,
    sequencia          integer NOT NULL,
    codigo_do_produto  varchar(20),
    quantidade         numeric(19,4) DEFAULT 0,
    valor_unitario     double precision DEFAULT 0,
    fator_conversao    numeric(19,4),
    valor_total        numeric(19,4) DEFAULT 0,
    desconto_pe        numeric(19,4),
    desconto_produto   numeric(19,4)
);
CREATE INDEX movimento_nota_fiscal_cancelada_seq ON movimento_nota_fiscal_cancelada (sequencia);
