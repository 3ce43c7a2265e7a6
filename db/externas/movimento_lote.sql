-- Lot rows of a product, written by the entry, sale and production
-- programs. status 'E' or 'I' counts as stock ('I' also marks a lot produced
-- by a production order, whose number is then in sequencia and
-- numero_pedido); 'SI' a raw-material lot consumed by a production order.
-- lote_seq orders the rows of one lot. A lot that came in on an incoming
-- invoice (status 'E') names its line (movimento_nota_fiscal_entrada.pk_codigo)
-- in seq_lote_movimento; qtde_da_nota is the lot's quantity on the document
-- of sequencia.
CREATE TABLE movimento_lote (
    lote_seq            serial PRIMARY KEY,
    empresa             integer,
    codigo_produto      varchar(20),
    codigo_fornecedor   integer,
    numero_pedido       integer,
    sequencia           integer,
    numero_lote         varchar(30),
    data_fabricacao     date,
    data_vencimento     date,
    qtde_entrada        numeric(19,4) DEFAULT 0,
    qtde_saida          numeric(19,4) DEFAULT 0,
    qtde_atual          numeric(19,4) DEFAULT 0,
    preco_consumidor    numeric(19,4) DEFAULT 0,
    status              varchar(2),
    seq_lote_movimento  bigint,
    qtde_da_nota        numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_lote_produto ON movimento_lote (codigo_produto);
CREATE INDEX movimento_lote_sequencia ON movimento_lote (sequencia, codigo_produto);
