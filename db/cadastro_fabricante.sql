-- The manufacturers of products.
CREATE TABLE cadastro_fabricante (
    codigo          integer PRIMARY KEY,
    nome_fabricante varchar(100),
    codigo_cidade   integer,
    telefone        varchar(20),
    empresa         integer,
    inativo         integer NOT NULL DEFAULT 0
);
