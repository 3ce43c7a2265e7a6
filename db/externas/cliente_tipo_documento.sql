-- The document kinds (tipo_documento) a client may be billed with, kept by
-- the client registration (provisional: the columns the service invoices
-- read).
CREATE TABLE cliente_tipo_documento (
    cod_cliente    integer NOT NULL,
    cod_documento  integer NOT NULL,
    PRIMARY KEY (cod_cliente, cod_documento)
);
