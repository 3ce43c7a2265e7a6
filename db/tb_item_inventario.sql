-- The quantity of each product in a monthly inventory. Owned by the
-- inventory-item mapper (cMapItemInventario).
CREATE TABLE tb_item_inventario (
    fk_inventario  integer NOT NULL,
    fk_empresa     integer NOT NULL,
    fk_produto     varchar(20) NOT NULL,
    quantidade     numeric(19,4),
    PRIMARY KEY (fk_inventario, fk_empresa, fk_produto)
);
