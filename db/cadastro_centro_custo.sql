-- The cost centres.
CREATE TABLE cadastro_centro_custo (
    codigo    integer PRIMARY KEY,
    descricao varchar(100),
    empresa   integer
);
