-- The lines of an accounting entry: the full account number
-- (plano_conta.conta), 'D' debit or 'C' credit, and the amount. historico is
-- read by the journal and written by no writer of this system.
CREATE TABLE tb_movimento_conta_contabil (
    pk_movimento_conta_contabil  serial PRIMARY KEY,
    fk_movimento_contabil        integer NOT NULL,
    fk_conta_contabil            varchar(30),
    empresa                      integer,
    tipo_movimento               varchar(1),
    valor                        numeric(19,4),
    historico                    text
);
CREATE INDEX tb_movimento_conta_contabil_mov_idx ON tb_movimento_conta_contabil (fk_movimento_contabil);
