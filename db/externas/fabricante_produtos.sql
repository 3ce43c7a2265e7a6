-- The manufacturers of a product in a company; principal 1 for the main
-- manufacturer.
CREATE TABLE fabricante_produtos (
    codigo_produto     varchar(20) NOT NULL,
    empresa            integer NOT NULL,
    codigo_fabricante  integer NOT NULL,
    principal          smallint NOT NULL DEFAULT 0
);
CREATE INDEX fabricante_produtos_produto ON fabricante_produtos (codigo_produto, empresa);
