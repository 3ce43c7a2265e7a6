-- The stock of a product in a store, one row per company and product:
-- quantity on hand, production, in transit, reserved, and the excess
-- (positive) or shortage (negative) the purchase suggestion last found.
-- Owned by the stock mapper (cMapEstoque).
CREATE TABLE estoque (
    empresa             integer NOT NULL,
    codigo_do_produto   varchar(20) NOT NULL,
    quantidade          numeric(19,4) DEFAULT 0,
    producao            numeric(19,4) DEFAULT 0,
    qtde_transito       numeric(19,4) DEFAULT 0,
    qtde_reservada      numeric(19,4) DEFAULT 0,
    qtde_excesso_falta  numeric(19,4) DEFAULT 0,
    PRIMARY KEY (empresa, codigo_do_produto)
);
