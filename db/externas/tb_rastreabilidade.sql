-- The traceability records of products (an identifier such as a serial or
-- batch code and its description), written by the sales and purchasing
-- side of the store; their movements are in tb_rastreabilidade_movimento.
CREATE TABLE tb_rastreabilidade (
    pk_rastreabilidade  serial PRIMARY KEY,
    fk_produto          varchar(20),
    identificador       varchar(100),
    descricao           text,
    quantidade_atual    numeric(19,4) DEFAULT 0
);
CREATE INDEX tb_rastreabilidade_produto_idx ON tb_rastreabilidade (fk_produto);
