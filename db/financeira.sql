-- The fee table of the finance companies: per company and holder (codigo,
-- a row of banco), the index, instalments, credit-opening fee, rate and
-- term of each financing option.
CREATE TABLE financeira (
    pk_codigo serial PRIMARY KEY,
    empresa   integer,
    codigo    integer,
    indice    numeric(19,4) DEFAULT 0,
    parcelas  integer DEFAULT 0,
    tac       numeric(19,4) DEFAULT 0,
    taxas     numeric(19,4) DEFAULT 0,
    prazo     integer DEFAULT 0
);
