-- The service summary of a service invoice (tb_nfse), one row per invoice,
-- built from its first item. codigo_municipio_ibge and
-- municipio_incidencia are the municipal code of the place of service. The
-- spelling descriminacao_servico is the one the transmitting component
-- reads.
CREATE TABLE tb_nfse_servico (
    pk_nfse_servico                       serial PRIMARY KEY,
    fk_nfse                               integer NOT NULL,
    codigo_lista_servico                  varchar(10),
    cnae                                  varchar(20),
    forma_pagamento                       varchar(10),
    codigo_tributacao_municipio           varchar(30),
    descriminacao_servico                 varchar(2000),
    codigo_municipio_ibge                 integer,
    quantidade_servico                    double precision,
    unidade_servico                       varchar(10),
    numero_alvara                         varchar(30),
    pais_prestacao_servico                varchar(5),
    municipio_incidencia                  integer,
    recolhimento_imposto_outro_municipio  smallint,
    forma_tributacao_iss                  smallint,
    cnae_municipio                        varchar(20),
    executado_vias_publicas               smallint,
    numero_parcelas                       integer,
    numero_orcamento                      integer
);
CREATE INDEX tb_nfse_servico_nfse ON tb_nfse_servico (fk_nfse);
