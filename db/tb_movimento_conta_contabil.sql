-- The lines of an accounting entry (provisional: the columns the inventory
-- closing writes; the accounting side owns the table): the account number,
-- 'D' debit or 'C' credit, and the amount.
CREATE TABLE tb_movimento_conta_contabil (
    fk_movimento_contabil  integer NOT NULL,
    fk_conta_contabil      varchar(30),
    empresa                integer,
    tipo_movimento         varchar(1),
    valor                  numeric(19,4)
);
CREATE INDEX tb_movimento_conta_contabil_mov_idx ON tb_movimento_conta_contabil (fk_movimento_contabil);
