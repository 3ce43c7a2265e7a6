-- The product lines of a separation (fk_sepmercadoriacabecalho, the
-- pk_codigo of its header): quantity separated, cut from the order and
-- ordered, and the sale item (fk_item_venda) it serves.
CREATE SEQUENCE separacao_mercadoria_pk_codigo_seq;
CREATE TABLE separacao_mercadoria (
    empresa                   integer NOT NULL,
    codigo_produto            varchar(20),
    quantidade                numeric(19,4),
    quantidade_cortada        numeric(19,4),
    quantidade_pedido         numeric(19,4),
    pk_codigo                 integer NOT NULL,
    fk_sepmercadoriacabecalho integer,
    fk_item_venda             integer,
    fator_conversao           numeric(19,4),
    PRIMARY KEY (empresa, pk_codigo)
);
CREATE INDEX separacao_mercadoria_cabecalho_idx ON separacao_mercadoria (fk_sepmercadoriacabecalho);
