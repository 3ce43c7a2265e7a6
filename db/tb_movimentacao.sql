-- Movement headers (a purchase order, an incoming invoice, a dispatch), one
-- row per movement. The key is given by the database on insert; the saver
-- takes it back from the insert itself. Unset dates and a billing form 0
-- are Null.
CREATE TABLE tb_movimentacao (
    pk_movimentacao      serial PRIMARY KEY,
    fk_empresa           integer NOT NULL,
    data_criacao         date,
    data_entrega         date,
    observacoes          text,
    fk_funcionario       integer,
    data_saida           date,
    fk_formafaturamento  integer
);
CREATE INDEX tb_movimentacao_empresa_idx ON tb_movimentacao (fk_empresa, pk_movimentacao);
