-- The groups of a goal period with their percentage of it: fk_cadastro is a
-- product group code (grupo.codigo) in a product goal, the key of a
-- presentation group written as text in a presentation-group goal.
CREATE TABLE tb_movimento_meta_vendas_periodo_item (
    pk_movimento_meta_vendas_periodo_item  integer PRIMARY KEY,
    fk_movimento_meta_vendas_periodo       integer,
    fk_cadastro                            varchar(20),
    percentual_periodo                     numeric(19,4)
);
CREATE INDEX tb_movimento_meta_vendas_periodo_item_periodo
    ON tb_movimento_meta_vendas_periodo_item (fk_movimento_meta_vendas_periodo);
