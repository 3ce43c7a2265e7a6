-- The secondary units of products: another unit of measure the product is
-- also sold in (fk_unidade_secundaria), the product's main unit
-- (fk_unidade), how many main units one holds, its share in forming the
-- sale price, and whether it is the taxable unit of exports.
CREATE TABLE tb_unidade_secundaria (
    pk_codigo                      integer PRIMARY KEY,
    fk_unidade_secundaria          integer NOT NULL,
    fk_unidade                     integer,
    fator_conversao                numeric(15,4),
    perc_forma_preco               numeric(15,4),
    unidade_tributavel_exportacao  boolean NOT NULL DEFAULT false
);
