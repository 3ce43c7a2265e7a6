-- The seasonality of an older goal: tipo is the number the goal value is
-- divided by before it is applied to the days of the period.
CREATE TABLE tb_sazonalidade_metas (
    pk_sazonalidade_metas  integer PRIMARY KEY,
    tipo                   integer
);
