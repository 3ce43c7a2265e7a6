-- The e-commerce categories of each product, kept by the e-commerce
-- integration.
CREATE TABLE produtocategoria (
    codigoproduto    varchar(20) NOT NULL,
    codigocategoria  integer NOT NULL
);
CREATE INDEX produtocategoria_produto ON produtocategoria (codigoproduto);
