-- The price history of the products (one row per change), written by the
-- pricing programs; codigo is the product.
CREATE TABLE variacao_preco (
    codigo          varchar(20) NOT NULL,
    data_alteracao  date,
    custo           numeric(19,4)
);
CREATE INDEX variacao_preco_codigo ON variacao_preco (codigo, data_alteracao);
