-- The accounting journal's entries (provisional: the columns the inventory
-- closing writes; the accounting side owns the table). The key is given by
-- the database and taken back from the insert.
CREATE TABLE tb_movimento_contabil (
    pk_movimento_contabil  serial PRIMARY KEY,
    data_movimento         date,
    historico              text
);
