-- The supplier's and the manufacturer's names as the product registration
-- keeps them on the product, which the purchase analysis' secondary
-- filters "Fornecedor" and "Fabricante" search. Added here so that store
-- databases created before them get them too.
ALTER TABLE produto ADD COLUMN IF NOT EXISTS nome_fornecedor varchar(60);
ALTER TABLE produto ADD COLUMN IF NOT EXISTS fabricante_produtos varchar(60);
