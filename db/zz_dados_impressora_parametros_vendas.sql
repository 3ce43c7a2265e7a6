-- The sale parameters of the parameters screen that dados_impressora.sql
-- did not have, typed as the screen writes them: the months of sales
-- analysis a number, the two cash-cancellation switches the words true and
-- false, the sale-price lock and the closing on the sale screen 0 or 1.
-- Added here so that store databases created before them get them too.
ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS analise_compras_qtd_mes integer;
ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS lancar_cancelamento_caixa boolean DEFAULT false;
ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS cancelamento_exige_caixa_origem_aberto boolean DEFAULT false;
ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS bloquear_preco_venda smallint DEFAULT 0;
ALTER TABLE dados_impressora ADD COLUMN IF NOT EXISTS fechamento_na_tela_venda smallint DEFAULT 0;
