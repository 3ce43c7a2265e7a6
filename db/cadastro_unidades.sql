-- Units of measure: code, description, symbol; inativo 0 is an active unit.
CREATE TABLE cadastro_unidades (
    codigo      integer PRIMARY KEY,
    descricao   varchar(60),
    unidade     varchar(6),
    inativo     smallint NOT NULL DEFAULT 0
);
