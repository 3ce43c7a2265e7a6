-- The bearers: the cash boxes and bank accounts that hold titles and money,
-- one row per bearer. portador_padrao 1 marks the default bearer;
-- fk_conta_corrente the bearer's bank account (tb_conta_corrente);
-- fk_configuracao_boleto its configuration of bank collection documents
-- (none for a cash box); previsao_inativa 0 when the bearer takes part in
-- balances and forecasts; saldo_todos_lancamentos 1 when every general-cash
-- entry counts for its balance. saldo and saldo_conciliado are the balances
-- of its unreconciled and reconciled general-cash entries up to today.
CREATE TABLE banco (
    codigo                   integer PRIMARY KEY,
    nome                     varchar(60),
    conta_contabil           varchar(30),
    fk_configuracao_boleto   integer,
    portador_padrao          smallint DEFAULT 0,
    fk_conta_corrente        integer,
    previsao_inativa         smallint NOT NULL DEFAULT 0,
    saldo_todos_lancamentos  smallint DEFAULT 0,
    saldo                    numeric(19,2) DEFAULT 0,
    saldo_conciliado         numeric(19,2) DEFAULT 0
);
