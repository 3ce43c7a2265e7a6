-- The account balances of an accounting closing (provisional: the columns
-- the inventory reads; the accounting closing owns the table).
CREATE TABLE tb_fechamento_contabil_item (
    fk_fechamento_contabil  integer NOT NULL,
    fk_conta_contabil       varchar(30),
    saldo_final             numeric(19,4)
);
