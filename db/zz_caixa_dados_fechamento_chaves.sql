-- The keys of the rows a register closing made for each species it
-- transferred, so that undoing the closing removes exactly those: the
-- withdrawal from the daily cash (movimento_caixa.numero_identificador of
-- the closing's company), the credit into the bearer's general cash
-- (movimento_caixa_geral.numero_identificador) and the journal entry
-- (tb_movimento_contabil.pk_movimento_contabil; 0 when the closing made
-- none). Null in rows of closings stored before the keys were kept.
ALTER TABLE tb_caixa_dados_fechamento ADD COLUMN IF NOT EXISTS fk_movimento_caixa integer;
ALTER TABLE tb_caixa_dados_fechamento ADD COLUMN IF NOT EXISTS fk_movimento_caixa_geral integer;
ALTER TABLE tb_caixa_dados_fechamento ADD COLUMN IF NOT EXISTS fk_movimento_contabil integer;
