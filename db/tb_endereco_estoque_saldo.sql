-- The balance of a product at a stock address: one row per company, address
-- and product. Changed by adding to the stored quantity inside the
-- statement, so two changes of one balance never overwrite each other.
CREATE TABLE tb_endereco_estoque_saldo (
    fk_empresa           integer NOT NULL,
    fk_endereco_estoque  integer NOT NULL,
    fk_produto           varchar(20) NOT NULL,
    quantidade           double precision DEFAULT 0,
    PRIMARY KEY (fk_empresa, fk_endereco_estoque, fk_produto)
);
CREATE INDEX tb_endereco_estoque_saldo_produto_idx ON tb_endereco_estoque_saldo (fk_produto);
