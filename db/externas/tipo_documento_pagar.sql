-- The document kinds of payable titles, kept by the payables programs.
CREATE TABLE tipo_documento_pagar (
    codigo    integer PRIMARY KEY,
    descricao varchar(120)
);
