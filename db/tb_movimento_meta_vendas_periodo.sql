-- The monthly periods of a sales goal: the period's share of the goal in
-- percent and its value. The key is the next free number.
CREATE TABLE tb_movimento_meta_vendas_periodo (
    pk_meta_vendas_periodo    integer PRIMARY KEY,
    fk_movimento_meta_vendas  integer,
    data_inicio               date,
    data_encerramento         date,
    percentual_meta           numeric(19,4),
    status                    smallint,
    nome_periodo              varchar(60),
    valor_cota                numeric(19,4)
);
CREATE INDEX tb_movimento_meta_vendas_periodo_meta ON tb_movimento_meta_vendas_periodo (fk_movimento_meta_vendas);
