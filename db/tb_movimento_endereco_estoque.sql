-- The movement log of the stock addresses: one row per movement of a product
-- at an address. tipo_movimentacao is the kind, and the column of the kind
-- points to its origin:
--   'T'  manual change          fk_acerto_endereco_estoque (tb_acerto_endereco_estoque)
--   'E'  incoming invoice item  fk_item_entrada (movimento_nota_fiscal_entrada.pk_codigo)
--   'S'  outgoing invoice item  fk_item_saida (movimento_nota_fiscal_saida.pk_codigo)
--   'DC' purchase return        fk_item_saida
--   'DV' returned sale          fk_item_devolvida (movimento_nota_fiscal_devolvida.pk_codigo)
--   'O'  quote or order item    fk_item_orcamento (movimento_orcamento.pk_codigo)
--   'V'  open order, 'R' reservation: fk_item_orcamento
--   'C'  cancelled item         fk_item_cancelada
-- The sales and purchasing side of the store writes every kind but 'T'.
CREATE TABLE tb_movimento_endereco_estoque (
    pk_movimento_endereco_estoque  serial PRIMARY KEY,
    fk_empresa                     integer,
    fk_produto                     varchar(20),
    fk_endereco_estoque            integer,
    tipo_movimentacao              varchar(2),
    fk_acerto_endereco_estoque     integer,
    fk_item_entrada                bigint,
    fk_item_saida                  bigint,
    fk_item_devolvida              bigint,
    fk_item_cancelada              bigint,
    fk_item_orcamento              bigint
);
CREATE INDEX tb_movimento_endereco_estoque_endereco_idx ON tb_movimento_endereco_estoque (fk_endereco_estoque, fk_produto);
