-- The link of an accounting entry to the movement it came from
-- (provisional: the columns the inventory closing writes; the accounting
-- side owns the table). tipo_movimento 'INV' for inventory entries.
CREATE TABLE tb_movimento_fiscal_movimento_contabil (
    empresa                integer,
    fk_inventario          integer,
    tipo_movimento         varchar(5),
    fk_movimento_contabil  integer NOT NULL
);
CREATE INDEX tb_movimento_fiscal_movimento_contabil_inv_idx ON tb_movimento_fiscal_movimento_contabil (fk_inventario, tipo_movimento);
