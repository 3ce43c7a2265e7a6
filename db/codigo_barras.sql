-- The bar codes of products, per company (codigo is the product code).
CREATE TABLE codigo_barras (
    codigo         varchar(20) NOT NULL,
    codigo_barras  varchar(30) NOT NULL,
    empresa        integer
);
CREATE INDEX codigo_barras_produto ON codigo_barras (codigo);
CREATE INDEX codigo_barras_codigo_barras ON codigo_barras (codigo_barras);
