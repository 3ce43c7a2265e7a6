-- The sale-total steps of progressive discounts: a sale reaching valor
-- earns percentual_desconto.
CREATE TABLE tb_desconto_progressivo_valor (
    pk_desconto_progressivo_valor  serial PRIMARY KEY,
    fk_empresa                     integer,
    valor                          numeric(15,4),
    percentual_desconto            numeric(15,4),
    percentual_apresentacao        numeric(15,4)
);
