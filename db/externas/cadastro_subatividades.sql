-- The sub-activities of the client activities; kept by the outside
-- activity screen.
CREATE TABLE cadastro_subatividades (
    codigo    integer PRIMARY KEY,
    descricao varchar(100)
);
