-- The manufacturers of products, numbered per store from the store's last
-- code. inativo 1 marks a manufacturer no longer offered in lookups.
CREATE TABLE cadastro_fabricante (
    empresa         integer NOT NULL DEFAULT 0,
    codigo          integer NOT NULL,
    nome_fabricante varchar(100),
    codigo_cidade   integer,
    nome_cidade     varchar(60),
    estado          varchar(2),
    cep             varchar(10),
    telefone        varchar(20),
    fax             varchar(20),
    inativo         integer NOT NULL DEFAULT 0,
    PRIMARY KEY (empresa, codigo)
);
