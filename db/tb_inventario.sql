-- The monthly inventories of a store: one header per company and month,
-- dated the first day of its month. situacao 1 open, 2 closed, 3 an old
-- closing (never an opening balance). Keys from the sequence below with the
-- store's prefix in front while the store replicates (prefix 12, value 8:
-- 128). Owned by the inventory mapper (cMapInventario).
CREATE SEQUENCE tb_inventario_pk_inventario_seq;
CREATE TABLE tb_inventario (
    pk_inventario    integer PRIMARY KEY,
    fk_empresa       integer NOT NULL,
    situacao         smallint NOT NULL DEFAULT 1,
    data_inventario  date
);
ALTER SEQUENCE tb_inventario_pk_inventario_seq OWNED BY tb_inventario.pk_inventario;
CREATE INDEX tb_inventario_empresa_data_idx ON tb_inventario (fk_empresa, data_inventario);
