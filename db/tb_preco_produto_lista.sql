-- The prices of a product on a price list, retail and wholesale, with their
-- markups and the largest discounts allowed. A row is the product
-- (fk_produto, the product code as text) on the list (fk_lista_precos).
CREATE TABLE tb_preco_produto_lista (
    val_preco_varejo     numeric(19,4),
    val_preco_atacado    numeric(19,4),
    val_markup_varejo    numeric(19,4),
    val_markup_atacado   numeric(19,4),
    fk_produto           varchar(20) NOT NULL,
    fk_lista_precos      integer NOT NULL,
    desconto_max_varejo  numeric(19,4),
    desconto_max_atacado numeric(19,4),
    PRIMARY KEY (fk_lista_precos, fk_produto)
);
