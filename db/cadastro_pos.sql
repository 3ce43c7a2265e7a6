-- The card terminals (POS) of the store. pk_codigo is the highest code plus
-- 1; inativo 0 is an active terminal; fk_credenciadora the acquirer.
CREATE TABLE cadastro_pos (
    pk_codigo        integer PRIMARY KEY,
    descricao        varchar(100),
    localizacao      varchar(100),
    numeroserie      varchar(60),
    inativo          smallint NOT NULL DEFAULT 0,
    fk_credenciadora integer
);
