-- The products controlled by the Federal Police (chemicals a client buys
-- only under a licence), one row per product.
CREATE TABLE tb_produto_controlado_pf (
    pk_codigo   integer PRIMARY KEY,
    fk_produto  varchar(20) NOT NULL
);
CREATE INDEX tb_produto_controlado_pf_produto ON tb_produto_controlado_pf (fk_produto);
