-- The accounting journal's entries: date and history. The key is given by
-- the database and taken back from the insert itself.
CREATE TABLE tb_movimento_contabil (
    pk_movimento_contabil  serial PRIMARY KEY,
    data_movimento         date,
    historico              text
);
CREATE INDEX tb_movimento_contabil_data ON tb_movimento_contabil (data_movimento);
