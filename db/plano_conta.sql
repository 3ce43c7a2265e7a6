-- The chart of accounts. conta is the full account number, digits only;
-- conta_reduzida the reduced code the lookups key on; inativo 0 is an
-- active account (numeric: the lookups compare it with 0 and with '0'). Both numbers are unique, so two workstations that take
-- the same next number at once cannot both insert it.
CREATE TABLE plano_conta (
    pk_codigo      serial PRIMARY KEY,
    conta          varchar(30) NOT NULL UNIQUE,
    digito         varchar(2),
    nome           varchar(100),
    natureza       varchar(1),
    conta_reduzida integer NOT NULL UNIQUE,
    tipo_conta     varchar(1),
    balancete      smallint DEFAULT 0,
    conta_mestre   smallint DEFAULT 0,
    inativo        integer NOT NULL DEFAULT 0,
    empresa        integer,
    -- The account's counterpart in the accountant's own chart (the
    -- registration screens write '0' and '' until it is linked).
    conta_contabilidade                 varchar(30),
    digito_contabilidade                varchar(2),
    nome_contabilidade                  varchar(100),
    natureza_contabilidade              varchar(1),
    conta_reduzida_contabilidade        varchar(30),
    digito_conta_reduzida_contabilidade varchar(2)
);
