-- The NF-e settings of a fiscal-document configuration, one row at most.
-- logo is the path of the logo picture.
CREATE TABLE tb_configuracao_nfe (
    fk_configuracao_documento_fiscal_eletronico  integer PRIMARY KEY,
    ambiente                                     smallint,
    versao                                       varchar(10),
    plataforma_emissao                           smallint,
    logo                                         varchar(255),
    numero_serie_certificado                     varchar(100),
    tipo_certificado                             varchar(20),
    protocolo_seguranca                          varchar(20),
    timeout                                      integer,
    imprimir_valor_total_produto_liquido         boolean NOT NULL DEFAULT false
);
