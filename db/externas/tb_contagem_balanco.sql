-- The countings of a stock count, numbered (provisional: the columns the
-- count screens read).
CREATE TABLE tb_contagem_balanco (
    pk_empresa           integer NOT NULL,
    pk_contagem_balanco  integer NOT NULL,
    contagem             integer,
    PRIMARY KEY (pk_empresa, pk_contagem_balanco)
);
