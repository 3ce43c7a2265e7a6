-- The service items of a service invoice (tb_nfse), one row per item in
-- its order (sequencia from 1). cnae and codigo_lista_servico come from
-- the CNAE row of the item's service product. The spellings
-- item_tribuitavel and justivificativa_deducao are those the transmitting
-- component reads.
CREATE TABLE tb_nfse_item (
    pk_nfse_item                 serial PRIMARY KEY,
    fk_nfse                      integer NOT NULL,
    sequencia                    integer,
    codigo                       varchar(20),
    descricao                    varchar(500),
    codigo_unidade_medida        varchar(10),
    item_tribuitavel             varchar(10),
    cnae                         varchar(20),
    codigo_tributacao_municipio  varchar(30),
    numero_alvara                varchar(30),
    retencao_iss                 smallint,
    responsavel_retencao         smallint,
    codigo_lista_servico         varchar(10),
    codigo_natureza_operacao     integer,
    municipio_incidencia         integer,
    numero_processo              varchar(30),
    tipo_deducao                 varchar(10),
    cpf_referencia_deducao       varchar(20),
    cnpj_referencia_deducao      varchar(20),
    numero_referencia_deducao    integer,
    justivificativa_deducao      varchar(255),
    pais_imposto_devido          varchar(10),
    cst                          integer
);
CREATE INDEX tb_nfse_item_nfse ON tb_nfse_item (fk_nfse);
