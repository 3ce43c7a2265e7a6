-- The NFS-e settings of a fiscal-document configuration, one row at most:
-- the city's return address and the default withholding rates (percent).
CREATE TABLE tb_configuracao_nfse (
    fk_configuracao_documento_fiscal_eletronico  integer PRIMARY KEY,
    ambiente                                     smallint,
    url_retorno_municipio                        varchar(255),
    versao                                       varchar(10),
    aliquota_pis                                 double precision,
    aliquota_cofins                              double precision,
    aliquota_inss                                double precision,
    aliquota_ir                                  double precision,
    aliquota_csll                                double precision,
    aliquota_iss                                 double precision,
    timeout                                      smallint
);
