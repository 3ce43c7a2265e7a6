-- The delivery routes; quilometro is the route's distance as typed.
CREATE TABLE cadastro_rotas (
    codigo     integer PRIMARY KEY,
    descricao  varchar(60),
    quilometro varchar(20),
    empresa    integer,
    inativo    integer NOT NULL DEFAULT 0
);
