-- The suppliers of a product in a company: the supplier's own code for the
-- product (codfornecedor) and principal 1 for the main supplier.
CREATE TABLE fornecedor_produtos (
    codigo_produto     varchar(20) NOT NULL,
    empresa            integer NOT NULL,
    codigo_fornecedor  integer NOT NULL,
    codfornecedor      varchar(30),
    principal          smallint NOT NULL DEFAULT 0
);
CREATE INDEX fornecedor_produtos_produto ON fornecedor_produtos (codigo_produto, empresa);
