-- The suppliers of a product: codigo_fornecedor names the supplier,
-- codfornecedor is the supplier's own code of the product, principal '1'
-- marks the principal supplier.
CREATE TABLE fornecedor_produtos (
    codigo_produto     varchar(20) NOT NULL,
    codigo_fornecedor  integer NOT NULL,
    codfornecedor      varchar(30),
    principal          varchar(1),
    PRIMARY KEY (codigo_produto, codigo_fornecedor)
);
