-- A company's electronic fiscal-document configuration (NF-e, NFC-e, MDF-e,
-- NFS-e, its e-mail account and proxy): this main row and one row of each
-- child table naming it (fk_configuracao_documento_fiscal_eletronico). The
-- key is given by the database. resp_tecnico_* is the technical
-- responsible named in the documents; codigo_uf the state's code, which
-- ties the row to the state's technical-responsible code (tb_csrt_sefaz).
CREATE TABLE tb_configuracao_documento_fiscal_eletronico (
    pk_codigo                        serial PRIMARY KEY,
    fk_empresa                       integer NOT NULL,
    codigo_uf                        smallint,
    chave_parceiro                   varchar(255),
    chave_comunicacao                varchar(255),
    fuso_horario                     varchar(10),
    imprimir_nome_fantasia_emitente  boolean NOT NULL DEFAULT false,
    resp_tecnico_cnpj                varchar(20),
    resp_tecnico_contato             varchar(100),
    resp_tecnico_email               varchar(100),
    resp_tecnico_telefone            varchar(20)
);
CREATE INDEX tb_configuracao_documento_fiscal_eletronico_empresa
    ON tb_configuracao_documento_fiscal_eletronico (fk_empresa);
