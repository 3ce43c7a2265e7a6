-- The card acquirers (card-payment processors); fk_empresa is the company
-- logged in when the acquirer was registered. The key is given by the
-- database.
CREATE TABLE tb_credenciadora (
    pk_codigo     serial PRIMARY KEY,
    razao_social  varchar(100),
    cnpj          varchar(20),
    fk_empresa    integer
);
