-- The items of a movement. Keys come from the sequence below, written with
-- the store's key prefix in front of the sequence value when the store
-- replicates (prefix 7, value 15: 715), so stores never share a key.
-- A unit or transport 0 is Null.
CREATE SEQUENCE tb_item_movimentacao_pk_item_movimentacao_seq;
CREATE TABLE tb_item_movimentacao (
    pk_item_movimentacao  integer PRIMARY KEY,
    fk_movimentacao       integer NOT NULL,
    fk_empresa            integer NOT NULL,
    quantidade            numeric(19,4),
    ordem                 smallint,
    valor_bruto           numeric(19,4),
    valor_desconto        numeric(19,4),
    fk_produto            varchar(20),
    fk_unidade            integer,
    fk_transporte         integer,
    cfop                  varchar(10),
    cst                   varchar(5),
    cst_pis               varchar(5),
    cst_cofins            varchar(5),
    cst_ipi               varchar(5),
    desconto_penota       numeric(19,4),
    outras_despesas       numeric(19,4),
    despesas_acessorias   numeric(19,4),
    valor_bonificacao     numeric(19,4)
);
ALTER SEQUENCE tb_item_movimentacao_pk_item_movimentacao_seq OWNED BY tb_item_movimentacao.pk_item_movimentacao;
CREATE INDEX tb_item_movimentacao_movimentacao_idx ON tb_item_movimentacao (fk_empresa, fk_movimentacao);
