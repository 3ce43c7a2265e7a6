-- The store's bank accounts: the bank (tb_banco), the branch with its check
-- digit and name, the account number with its check digit.
CREATE TABLE tb_conta_corrente (
    pk_conta_corrente serial PRIMARY KEY,
    fk_banco          integer NOT NULL,
    descricao         varchar(100),
    numero_agencia    varchar(10),
    dv_agencia        varchar(2),
    nome_agencia      varchar(60),
    conta_corrente    varchar(20),
    dv_conta_corrente varchar(2)
);
