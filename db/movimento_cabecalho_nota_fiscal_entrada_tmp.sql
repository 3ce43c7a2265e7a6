-- The provisional copy of an incoming invoice whose goods are still being
-- conferred with the delivery: the same columns as the final table.
CREATE TABLE movimento_cabecalho_nota_fiscal_entrada_tmp
    (LIKE movimento_cabecalho_nota_fiscal_entrada INCLUDING ALL);
