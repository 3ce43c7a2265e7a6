-- The monthly inventories of a store: one header per company and month,
-- data_inventario the day it stands for. Owned by the inventory mapper
-- (cMapInventario).
CREATE TABLE tb_inventario (
    pk_inventario    integer PRIMARY KEY,
    fk_empresa       integer NOT NULL,
    data_inventario  date
);
