-- The NFC-e settings of a fiscal-document configuration, one row at most.
-- id_token identifies the consumer security code csc; the contingency
-- columns say when and why the off-line mode was switched on.
CREATE TABLE tb_configuracao_nfce (
    fk_configuracao_documento_fiscal_eletronico  integer PRIMARY KEY,
    numero                                       integer,
    modelo                                       varchar(5),
    serie                                        smallint,
    ambiente                                     smallint,
    versao                                       varchar(10),
    id_token                                     varchar(10),
    csc                                          varchar(100),
    contingencia_offline                         boolean NOT NULL DEFAULT false,
    data_hora_ativacao_contingencia              timestamp,
    justificativa_contingencia                   varchar(255),
    impressao_resumida                           boolean NOT NULL DEFAULT false
);
