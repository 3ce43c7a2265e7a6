-- The catalog of tax kinds, written by the installation of the store;
-- tipo_tributo is the kind (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, ... 16 IPI
-- base) and tipo_valor_tributo whether its figures are rates (1) or
-- amounts (2).
CREATE TABLE tb_tributo (
    pk_tributo          integer PRIMARY KEY,
    tipo_tributo        smallint NOT NULL,
    tipo_valor_tributo  smallint NOT NULL
);
