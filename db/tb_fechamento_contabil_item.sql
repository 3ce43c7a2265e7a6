-- The account balances of an accounting closing: the period's credits and
-- debits of the account and its final balance (the opening balance carried
-- from the previous closing + credits - debits).
CREATE TABLE tb_fechamento_contabil_item (
    fk_fechamento_contabil  integer NOT NULL,
    fk_conta_contabil       varchar(30),
    credito                 numeric(19,4) DEFAULT 0,
    debito                  numeric(19,4) DEFAULT 0,
    saldo_final             numeric(19,4)
);
CREATE INDEX tb_fechamento_contabil_item_fechamento ON tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil);
