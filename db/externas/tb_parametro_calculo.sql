-- The tax-calculation parameter catalog, written by the installation of the
-- store: each parameter of a tax kind (fk_tributo) with its kind
-- (tipo_parametro 1 to 9) and its default mark.
CREATE TABLE tb_parametro_calculo (
    pk_parametro_calculo  integer PRIMARY KEY,
    fk_tributo            integer NOT NULL,
    tipo_parametro        smallint NOT NULL,
    valor                 smallint
);
