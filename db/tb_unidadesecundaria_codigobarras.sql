-- The bar code of each secondary unit, one row per unit, written with it.
-- automatico 1 marks an automatic bar code: one such code belongs to one
-- secondary unit of a product.
CREATE TABLE tb_unidadesecundaria_codigobarras (
    fk_produto             varchar(20) NOT NULL,
    fk_unidade_secundaria  integer NOT NULL,
    fk_codigo_barras       varchar(30),
    fk_empresa             integer,
    automatico             smallint NOT NULL DEFAULT 0
);
CREATE INDEX tb_unidadesecundaria_codigobarras_unidade
    ON tb_unidadesecundaria_codigobarras (fk_unidade_secundaria);
CREATE INDEX tb_unidadesecundaria_codigobarras_produto
    ON tb_unidadesecundaria_codigobarras (fk_produto);
