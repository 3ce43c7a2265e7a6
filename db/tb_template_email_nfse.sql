-- The e-mail template of issued service invoices, one row: the subject,
-- the title and main message of the body, and the address of the
-- company's logo image.
CREATE TABLE tb_template_email_nfse (
    pk_template_email_nfse  serial PRIMARY KEY,
    assunto                 varchar(255),
    titulo                  varchar(255),
    mensagem                text,
    endereco_imagem         varchar(255)
);
