-- The link of a client to a rental point, kept by the rental programs of
-- the store: inativo '0' an active link, '1' an inactive one.
CREATE TABLE tb_cliente_pontolocacao (
    fk_cliente      integer NOT NULL,
    fk_pontolocacao integer NOT NULL,
    inativo         varchar(1) DEFAULT '0'
);
