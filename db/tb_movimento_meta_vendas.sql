-- Sales goals, one row per goal. tipo_ciclo is the cycle kind (0 monthly,
-- 1 quarterly, 2 half-yearly), tipo_meta the goal kind (0 by product,
-- 1 by presentation group). The key is the next free number.
CREATE TABLE tb_movimento_meta_vendas (
    pk_movimento_meta_vendas  integer PRIMARY KEY,
    nome_meta                 varchar(100),
    data_inicio               date,
    data_encerramento         date,
    status                    smallint,
    tipo_ciclo                smallint,
    quantidade_ciclos         smallint,
    valor_meta                double precision,
    valor_apurado             numeric(19,4),
    tipo_meta                 smallint
);
