-- The e-mail accounts (SMTP): the fiscal-document configuration writes the
-- account of configuration fk_configuracao_documento_fiscal_eletronico
-- (titulo_email its sender's display name, usuario the address that is
-- also the user name, senha in the reversible stored form, porta as text);
-- descricao, email_responsavel, mensagem and url_logotipo are written
-- outside this system.
CREATE TABLE cad_servidoremail (
    codigo                                       serial PRIMARY KEY,
    fk_configuracao_documento_fiscal_eletronico  integer,
    descricao                                    varchar(100) DEFAULT '',
    servidor                                     varchar(100) DEFAULT '',
    porta                                        varchar(10) DEFAULT '',
    usuario                                      varchar(100) DEFAULT '',
    senha                                        varchar(100) DEFAULT '',
    ssl                                          smallint DEFAULT 0,
    enviar_copia_oculta                          boolean DEFAULT false,
    url_logotipo                                 varchar(255) DEFAULT '',
    titulo_email                                 varchar(100) DEFAULT '',
    mensagem                                     text DEFAULT '',
    email_responsavel                            varchar(100) DEFAULT ''
);
