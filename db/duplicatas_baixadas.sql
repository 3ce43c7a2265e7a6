-- The settled receivable titles: the record that stays when an instalment
-- owed by a customer has been received. seq_duplicata_receber is the number
-- of the open title that was settled; numero_movimento_caixa the cash entry
-- of the receipt; valor_pago is never 0 in a row the entity inserts.
CREATE SEQUENCE duplicatas_baixadas_numero_do_documento_seq;

CREATE TABLE duplicatas_baixadas (
    empresa                integer NOT NULL,
    numero_do_documento    integer NOT NULL,
    codigo_do_cliente      integer,
    nome_do_cliente        varchar(100),
    codigo_emitido         integer,
    nome_emitido           varchar(100),
    codigo_portador        integer,
    nome_portador          varchar(60),
    data_de_entrada        timestamp,
    data_de_emissao        timestamp,
    numero_da_duplicata    varchar(30),
    banco                  varchar(30),
    agencia                varchar(20),
    data_do_vencimento     timestamp,
    valor_do_vencimento    numeric(19,4),
    saldo                  numeric(19,4),
    data_do_pagamento      timestamp,
    valor_pago             numeric(19,4),
    valor_dos_juros        numeric(19,4),
    numero_nf              integer,
    serie_nf               varchar(5),
    tipo_de_documento      integer,
    nome_documento         varchar(60),
    vendedor               integer,
    perdidos               varchar(2),
    numero_movimento_caixa integer,
    observacoes            text,
    codigo_fornecedor      integer,
    nome_fornecedor        varchar(100),
    data_remessa           timestamp,
    descontados            integer,
    codigo_usuario         integer,
    nome_usuario           varchar(60),
    data                   timestamp,
    time                   varchar(10),
    liquidacao_titulos     integer,
    cgc_terceiro           varchar(20),
    desconto               numeric(19,4),
    seq_duplicata_receber  integer,
    codigo_conveniado      integer,
    nome_conveniado        varchar(100),
    numero_pedido          varchar(20),
    nosso_numero           varchar(30),
    comissao               varchar(1),
    data_pgto_comissao     timestamp,
    sequencia_nf           integer,
    sequencia_dev          integer,
    conta_corrente         varchar(20),
    PRIMARY KEY (empresa, numero_do_documento)
);
ALTER SEQUENCE duplicatas_baixadas_numero_do_documento_seq OWNED BY duplicatas_baixadas.numero_do_documento;
CREATE INDEX duplicatas_baixadas_aberto ON duplicatas_baixadas (empresa, seq_duplicata_receber);
