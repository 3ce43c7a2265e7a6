-- The accounting closings (provisional: the columns the inventory reads;
-- the accounting closing owns the table). substituido marks a closing
-- replaced by a later one.
CREATE TABLE tb_fechamento_contabil (
    pk_fechamento_contabil  integer PRIMARY KEY,
    data_final              date,
    substituido             boolean NOT NULL DEFAULT false
);
