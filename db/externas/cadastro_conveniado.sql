-- The members of agreement companies, kept outside the back office: one
-- row per member (codigo_cliente, a client) of an agreement company
-- (codigo, named nome_convenio). inativo 0 is a member still in the
-- agreement.
CREATE TABLE cadastro_conveniado (
    codigo          integer NOT NULL,
    nome_convenio   varchar(100),
    codigo_cliente  integer NOT NULL,
    nome_cliente    varchar(100),
    inativo         integer NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo, codigo_cliente)
);
