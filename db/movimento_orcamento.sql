-- Quote and sale-order items, one row per product of a sale, written by
-- the quote item entity (cMovimentoOrcamento) and the sales program. An
-- item belongs to its sale by sequencia and repeats the header's empresa,
-- data_de_emissao and numero_pedido; pk_codigo (from the sequence, with
-- the store's prefix under replication) is what stock addresses and lots
-- refer to.
CREATE SEQUENCE movimento_orcamento_pk_codigo_seq;
CREATE TABLE movimento_orcamento (
    empresa                integer NOT NULL,
    data_de_emissao        date,
    numero_pedido          integer NOT NULL,
    ordem_item             integer,
    codigo_do_grupo        varchar(20),
    codigo_do_produto      varchar(20),
    unidade                text,
    nome_do_produto        text,
    quantidade             numeric(19,4) DEFAULT 0,
    valor_unitario         double precision,
    valor_total            numeric(19,4),
    porcentagem_ipi        numeric(19,4),
    valor_ipi              numeric(19,4),
    desconto_produto       numeric(19,4),
    produto_servico        text,
    status                 varchar(2),
    numero_nota_referente  text,
    locacao                text,
    preco_promocao         text,
    outros                 text,
    desconto_pe            numeric(19,4),
    custo                  numeric(19,4),
    custo_medio            numeric(19,4),
    impostos               numeric(19,4),
    pis                    numeric(19,4),
    cofins                 numeric(19,4),
    kit                    text,
    quantidade_secundaria  numeric(19,4),
    fator_conversao        numeric(19,4),
    sequencia              integer,
    codigo_barras          text,
    utiliza_precocliente   text,
    pk_codigo              integer PRIMARY KEY DEFAULT nextval('movimento_orcamento_pk_codigo_seq')
);
CREATE INDEX movimento_orcamento_pedido_idx ON movimento_orcamento (numero_pedido);
CREATE INDEX movimento_orcamento_sequencia_idx ON movimento_orcamento (empresa, sequencia);
