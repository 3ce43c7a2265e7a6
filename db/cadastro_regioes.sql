-- The sales regions; the next code is the highest + 1. inativo 0 is an
-- active region (the lookups filter on it).
CREATE TABLE cadastro_regioes (
    codigo    integer PRIMARY KEY,
    descricao varchar(60),
    empresa   integer,
    inativo   integer NOT NULL DEFAULT 0
);
