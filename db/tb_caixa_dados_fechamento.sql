-- The reconciled figures of a closed register opening, one row per cash
-- species transferred: its sales, entries and exits and the bearer that
-- received it (fk_portador_destino, a row of banco).
CREATE TABLE tb_caixa_dados_fechamento (
    fk_caixa             integer NOT NULL,
    fk_portador_destino  integer,
    codigo_especie       integer,
    valor_vendas         numeric(19,4),
    valor_entradas       numeric(19,4),
    valor_saidas         numeric(19,4)
);
CREATE INDEX tb_caixa_dados_fechamento_caixa ON tb_caixa_dados_fechamento (fk_caixa);
