-- The document line a traceability movement belongs to. tipo_movimentacao
-- is the kind, and the column of the kind names the line:
--   'S'               sale line           fk_item_saida (movimento_nota_fiscal_saida.pk_codigo)
--   'OR', 'PA'        quote or order line fk_item_orcamento (movimento_orcamento.pk_codigo)
--   'E', 'EC', 'CE'   incoming line       fk_item_entrada (movimento_nota_fiscal_entrada.pk_codigo)
CREATE TABLE tb_rastreabilidade_movimento_documento (
    fk_rastreabilidade_movimento  integer NOT NULL,
    tipo_movimentacao             varchar(2),
    fk_item_saida                 bigint,
    fk_item_orcamento             bigint,
    fk_item_entrada               bigint
);
CREATE INDEX tb_rastreabilidade_movimento_documento_mov ON tb_rastreabilidade_movimento_documento (fk_rastreabilidade_movimento);
