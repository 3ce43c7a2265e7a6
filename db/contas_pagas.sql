-- The paid payable titles: the record that stays when an instalment the
-- store owed has been paid. seq_contas_apagar is the sequencia of the
-- payable title that was paid.
CREATE SEQUENCE contas_pagas_sequencia_seq;

CREATE TABLE contas_pagas (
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
    data_da_baixa       timestamp,
    valor_a_pagar       numeric(19,4),
    valor_pago          numeric(19,4),
    valor_restante      numeric(19,4),
    valor_juros         numeric(19,4),
    codigo_portador     integer,
    nome_portador       varchar(60),
    numero_da_conta     varchar(30),
    nome_conta          varchar(100),
    numero_nf           integer,
    serie_nf            varchar(5),
    perdidos            varchar(2),
    observacoes         text,
    desconto            numeric(19,4),
    seq_contas_apagar   integer,
    cod_custo           integer,
    codigo_usuario      integer,
    data                timestamp,
    hora                varchar(10),
    tipo_pessoa         smallint,
    PRIMARY KEY (empresa, sequencia)
);
ALTER SEQUENCE contas_pagas_sequencia_seq OWNED BY contas_pagas.sequencia;
CREATE INDEX contas_pagas_aberto ON contas_pagas (empresa, seq_contas_apagar);
