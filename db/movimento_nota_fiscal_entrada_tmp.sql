-- The items of an incoming invoice still being conferred: the same columns
-- as the final table.
CREATE TABLE movimento_nota_fiscal_entrada_tmp (LIKE movimento_nota_fiscal_entrada INCLUDING ALL);
