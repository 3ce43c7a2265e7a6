-- The cost-centre split of one line of an accounting entry.
CREATE TABLE tb_movimento_centro_custo (
    pk_movimento_centro_custo    serial PRIMARY KEY,
    fk_movimento_conta_contabil  integer NOT NULL,
    fk_centro_custo              integer,
    valor                        numeric(19,4)
);
CREATE INDEX tb_movimento_centro_custo_linha_idx ON tb_movimento_centro_custo (fk_movimento_conta_contabil);
