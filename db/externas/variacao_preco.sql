-- The price history of the products (one row per change), written by the
-- pricing programs; codigo is the product, horario the time of the change
-- on data_alteracao.
CREATE TABLE variacao_preco (
    codigo          varchar(20) NOT NULL,
    data_alteracao  date,
    horario         varchar(20),
    custo           numeric(19,4),
    custo_medio     numeric(19,4)
);
CREATE INDEX variacao_preco_codigo ON variacao_preco (codigo, data_alteracao);
