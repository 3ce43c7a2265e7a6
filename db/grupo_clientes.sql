-- The client groups, written by the group registration.
CREATE TABLE grupo_clientes (
    codigo    integer PRIMARY KEY,
    descricao varchar(60),
    empresa   integer,
    inativo   integer NOT NULL DEFAULT 0
);
