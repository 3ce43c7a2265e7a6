-- The characteristic record of a grid product (its supplier and maker).
CREATE TABLE cadastro_caracteristica (
    codigo             integer PRIMARY KEY,
    codigo_produto     varchar(20),
    codigo_fornecedor  integer,
    codigo_fabricante  integer
);
CREATE INDEX cadastro_caracteristica_produto ON cadastro_caracteristica (codigo_produto);
