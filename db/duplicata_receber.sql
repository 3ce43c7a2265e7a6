-- The receivable titles, one row per title of a store. numero_do_documento
-- is the title number within the store (from the sequence below, with the
-- store's key prefix in front when the store replicates);
-- numero_da_duplicata is the bill number shown to people. saldo is the
-- open balance; perdidos "G" marks a title generated automatically;
-- impresso the print / bank-integration marker; nosso_numero the bank's
-- own number of the title.
CREATE SEQUENCE duplicata_receber_numero_do_documento_seq;

CREATE TABLE duplicata_receber (
    empresa              integer NOT NULL,
    numero_do_documento  integer NOT NULL,
    tipo_de_documento    integer,
    nome_do_documento    varchar(60),
    codigo_do_cliente    integer,
    nome_do_cliente      varchar(100),
    codigo_emitido       integer,
    nome_emitido         varchar(100),
    codigo_portador      integer,
    nome_portador        varchar(60),
    data_de_entrada      timestamp,
    data_de_emissao      timestamp,
    numero_da_duplicata  varchar(30),
    agencia              varchar(20),
    banco                varchar(30),
    data_do_vencimento   timestamp,
    data_prorrogado      timestamp,
    data_previsao        timestamp,
    valor_do_vencimento  numeric(19,4),
    saldo                numeric(19,4),
    valor_juros          numeric(19,4),
    numero_da_nf         integer,
    serie_nf             varchar(5),
    vendedor             integer,
    perdidos             varchar(1),
    observacoes          text,
    codigo_fornecedor    integer,
    nome_fornecedor      varchar(100),
    data_remessa         timestamp,
    descontados          integer,
    codigo_usuario       integer,
    nome_usuario         varchar(60),
    data                 timestamp,
    time                 varchar(10),
    liquidacao_titulos   integer,
    cgc_terceiro         varchar(20),
    codigo_conveniado    integer,
    nome_conveniado      varchar(100),
    comissao             varchar(1),
    data_pgto_comissao   timestamp,
    impresso             varchar(1),
    numero_pedido        varchar(20),
    nosso_numero         varchar(30),
    sequencia_nf         integer,
    conta_corrente       varchar(20),
    PRIMARY KEY (empresa, numero_do_documento)
);
ALTER SEQUENCE duplicata_receber_numero_do_documento_seq OWNED BY duplicata_receber.numero_do_documento;
CREATE INDEX duplicata_receber_cliente ON duplicata_receber (codigo_do_cliente);
