-- The proxy through which a fiscal-document configuration reaches the
-- issuing service, one row at most. senha is kept as typed.
CREATE TABLE tb_configuracao_proxy (
    fk_configuracao_documento_fiscal_eletronico  integer PRIMARY KEY,
    host                                         varchar(100),
    usuario                                      varchar(100),
    senha                                        varchar(100),
    porta                                        varchar(10)
);
