-- The sellers' quotas of a sales goal: fk_vendedor is funcionario.codigo,
-- percentual_meta the seller's share of the goal in percent.
CREATE TABLE tb_movimento_meta_vendas_vendedor (
    pk_movimento_meta_venda_vendedor  integer PRIMARY KEY,
    fk_movimento_meta_venda           integer,
    fk_vendedor                       integer,
    percentual_meta                   numeric(19,4),
    valor_cota                        numeric(19,4)
);
CREATE INDEX tb_movimento_meta_vendas_vendedor_meta ON tb_movimento_meta_vendas_vendedor (fk_movimento_meta_venda);
