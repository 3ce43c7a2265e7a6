-- The users of the system; the password is kept in the stored
-- (character-shifted) form, written and read as it is.
CREATE TABLE usuario (
    codigo         integer PRIMARY KEY,
    nome           varchar(60),
    senha          varchar(60),
    tipo_de_acesso smallint,
    inativo        smallint DEFAULT 0,
    empresa        integer
);
