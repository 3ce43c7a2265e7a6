-- The items of a monthly inventory, one per product: the quantity at the end
-- of the month and the costs. alterado '1' once a correction changed the
-- row. Owned by the inventory-item mapper (cMapItemInventario).
CREATE TABLE tb_item_inventario (
    fk_inventario                  integer NOT NULL,
    fk_empresa                     integer NOT NULL,
    fk_produto                     varchar(20) NOT NULL,
    quantidade                     numeric(19,4),
    preco_de_custo                 numeric(19,4),
    preco_de_custo_anterior        numeric(19,4),
    preco_custo_medio              numeric(19,4),
    preco_de_custo_medio_anterior  numeric(19,4),
    producao                       numeric(19,4),
    preco_compra                   numeric(19,4),
    alterado                       varchar(1) DEFAULT '0',
    PRIMARY KEY (fk_inventario, fk_empresa, fk_produto)
);
