-- The default ledger accounts of a billing form, one row per account kind
-- (tipo_conta: "Compras", "Devolução", "Devolução de Compras", "Vendas a
-- Prazo", "Vendas a Vista", "Outras Saídas", "Outras Entradas"); fk_conta is
-- the account number of plano_conta.
CREATE TABLE tb_forma_faturamento_conta (
    fk_conta              varchar(30),
    fk_forma_faturamento  integer NOT NULL,
    empresa               integer,
    tipo_conta            varchar(30) NOT NULL
);
CREATE INDEX tb_forma_faturamento_conta_forma ON tb_forma_faturamento_conta (fk_forma_faturamento, tipo_conta);
