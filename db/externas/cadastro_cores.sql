-- The colours of the grid products.
CREATE TABLE cadastro_cores (
    codigo     integer PRIMARY KEY,
    descricao  varchar(60)
);
