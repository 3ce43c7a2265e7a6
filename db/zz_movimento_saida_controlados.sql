-- The columns of the outgoing invoices the controlled-product maps read:
-- the item's NCM code and coupon number as the invoicing wrote them, and the client's person
-- kind on the header ("J" for a company). Added here so that store
-- databases created before them get them too.
ALTER TABLE movimento_nota_fiscal_saida ADD COLUMN IF NOT EXISTS codigo_fiscal_nacional varchar(10);
ALTER TABLE movimento_cabecalho_nota_fiscal_saida ADD COLUMN IF NOT EXISTS pessoa varchar(1);
ALTER TABLE movimento_nota_fiscal_saida ADD COLUMN IF NOT EXISTS numero_do_cupom integer DEFAULT 0;
