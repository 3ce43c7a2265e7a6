-- The line a product belongs to: at most one row per product (every write
-- deletes the product's rows first).
CREATE TABLE tb_rel_cadlinha_produto (
    fk_produto        varchar(20) PRIMARY KEY,
    fk_linhaproduto   integer NOT NULL
);
CREATE INDEX tb_rel_cadlinha_produto_linha ON tb_rel_cadlinha_produto (fk_linhaproduto);
