-- The pictures of a product on the e-commerce site, kept by the e-commerce
-- integration; local_ecommerce tells where the picture is shown.
CREATE TABLE info_fotos_produtos_ecommerce (
    codigo_produto   varchar(20) NOT NULL,
    codigo           integer NOT NULL,
    nome_imagem      varchar(200),
    local_ecommerce  smallint
);
CREATE INDEX info_fotos_produtos_ecommerce_produto ON info_fotos_produtos_ecommerce (codigo_produto);
