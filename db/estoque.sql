-- The stock of a product in a store, one row per company and product:
-- quantity on hand (rebuilt by the stock processing), production, in
-- transit, reserved, and the excess (positive) or shortage (negative) the
-- purchase suggestion last found. Owned by the stock mapper (cMapEstoque).
-- The row of product '0' is the lock of the stock processing: each
-- processing updates it first inside its transaction, so two never run at
-- once; it is seeded here and recreated by the processing when missing.
CREATE TABLE estoque (
    empresa             integer NOT NULL,
    codigo_do_produto   varchar(20) NOT NULL,
    codigo_do_grupo     varchar(20),
    quantidade          numeric(19,4) DEFAULT 0,
    producao            numeric(19,4) DEFAULT 0,
    qtde_transito       numeric(19,4) DEFAULT 0,
    qtde_reservada      numeric(19,4) DEFAULT 0,
    qtde_excesso_falta  numeric(19,4) DEFAULT 0,
    PRIMARY KEY (empresa, codigo_do_produto)
);
INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0');
