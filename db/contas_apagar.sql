-- The payable titles: one instalment the store owes a supplier or another
-- creditor. sequencia is the title number within the store (from the
-- sequence below, with the store's key prefix in front when the store
-- replicates); numero_do_documento is the creditor's document number.
CREATE SEQUENCE contas_apagar_sequencia_seq;

CREATE TABLE contas_apagar (
    empresa             integer NOT NULL,
    sequencia           integer NOT NULL,
    numero_do_documento varchar(30),
    codigo              integer,
    nome                varchar(100),
    tipo_documento      integer,
    nome_documento      varchar(60),
    data_de_entrada     timestamp,
    data_de_emissao     timestamp,
    data_do_vencimento  timestamp,
    data_prorrogacao    timestamp,
    data_previsao       timestamp,
    valor               numeric(19,4),
    desconto            numeric(19,4),
    valor_juros         numeric(19,4),
    valor_restante      numeric(19,4),
    codigo_portador     integer,
    nome_portador       varchar(60),
    numero_da_conta     varchar(30),
    nome_conta          varchar(100),
    numero_nf           integer,
    serie_nf            varchar(5),
    perdidos            varchar(2),
    observacoes         text,
    codigo_usuario      integer,
    nome_usuario        varchar(60),
    data                timestamp,
    time                varchar(10),
    cod_custo           integer,
    tipo_pessoa         smallint,
    PRIMARY KEY (empresa, sequencia)
);
ALTER SEQUENCE contas_apagar_sequencia_seq OWNED BY contas_apagar.sequencia;
CREATE INDEX contas_apagar_credor ON contas_apagar (codigo);
