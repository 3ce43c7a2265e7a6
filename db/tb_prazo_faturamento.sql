-- The billing terms of a movement, in days; at most one row per number of
-- days of a movement.
CREATE TABLE tb_prazo_faturamento (
    fk_movimentacao  integer NOT NULL,
    fk_empresa       integer NOT NULL,
    quantidade_dias  smallint NOT NULL
);
CREATE INDEX tb_prazo_faturamento_movimentacao_idx ON tb_prazo_faturamento (fk_empresa, fk_movimentacao);
