-- The traceability records of products (an identifier such as a serial or
-- batch code and its description), written by the sales and purchasing
-- side of the store; their movements are in tb_rastreabilidade_movimento.
CREATE TABLE tb_rastreabilidade (
    pk_rastreabilidade  integer PRIMARY KEY,
    identificador       varchar(60),
    descricao           text
);
