-- The products that take part in the sales goals, one list for the store.
CREATE TABLE tb_movimento_meta_vendas_vinculo (
    pk_meta_vendas_vinculo  integer PRIMARY KEY,
    fk_produto              varchar(20)
);
CREATE INDEX tb_movimento_meta_vendas_vinculo_produto ON tb_movimento_meta_vendas_vinculo (fk_produto);
