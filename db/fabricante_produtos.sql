-- The manufacturers of a product (codigo_fabricante in cadastro_fabricante).
CREATE TABLE fabricante_produtos (
    codigo_produto     varchar(20) NOT NULL,
    codigo_fabricante  integer NOT NULL,
    PRIMARY KEY (codigo_produto, codigo_fabricante)
);
