-- The item quotas of a seller quota: fk_cadastro is a product code in a
-- product goal, the key of a presentation group written as text in a
-- presentation-group goal; the quantity is in the unit fk_unidade
-- (cadastro_unidades.codigo) with that unit's conversion factor.
CREATE TABLE tb_movimento_meta_vendas_vendedor_item (
    pk_movimento_meta_venda_vendedor_item  integer PRIMARY KEY,
    fk_movimento_meta_venda_vendedor       integer,
    fk_cadastro                            varchar(20),
    fk_unidade                             integer,
    fator_conversao                        numeric(19,4),
    quantidade                             numeric(19,4),
    valor_unitario                         numeric(19,4),
    valor_cota                             numeric(19,4)
);
CREATE INDEX tb_movimento_meta_vendas_vendedor_item_vendedor
    ON tb_movimento_meta_vendas_vendedor_item (fk_movimento_meta_venda_vendedor);
