-- The company whose screen made a stock correction. A company merges a new
-- inventory correction of the day only into its own earlier one, and its
-- stock reprocessing adds only its own corrections. Null in corrections
-- stored before the company was kept: those still count for every company
-- that processes the product, as they did.
ALTER TABLE conserta_estoque ADD COLUMN IF NOT EXISTS empresa integer;
CREATE INDEX IF NOT EXISTS conserta_estoque_empresa_codigo_data_idx ON conserta_estoque (empresa, codigo, data_emissao);
