-- The products the automatic scale receives: a product is on the list
-- when it has a row.
CREATE TABLE tb_produto_balanca_automatica (
    fk_produto  varchar(20) NOT NULL
);
CREATE INDEX tb_produto_balanca_automatica_produto ON tb_produto_balanca_automatica (fk_produto);
