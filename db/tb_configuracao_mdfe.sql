-- The MDF-e settings of a fiscal-document configuration, one row at most.
CREATE TABLE tb_configuracao_mdfe (
    fk_configuracao_documento_fiscal_eletronico  integer PRIMARY KEY,
    numero                                       integer,
    modelo                                       varchar(5),
    serie                                        smallint,
    ambiente                                     smallint,
    versao                                       varchar(10),
    tipo_emitente                                smallint,
    tipo_emissao                                 smallint,
    rntrc                                        smallint
);
