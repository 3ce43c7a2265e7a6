-- The cost-centre split of a ledger account: the share (proporcao) of each
-- centre in the account's movements. fk_conta_contabil is the account's
-- full number.
CREATE TABLE tb_esquema_centro_custo (
    pk_esquema_centro_custo serial PRIMARY KEY,
    fk_centro_custo         integer NOT NULL,
    fk_conta_contabil       varchar(30) NOT NULL,
    proporcao               double precision
);
