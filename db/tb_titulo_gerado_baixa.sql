-- The link of a payable to the settled payable it was generated from: one
-- row per new payable of a store (fk_titulo_pagar, the contas_apagar
-- sequencia), naming the settled payable (fk_titulo_pago). Rows are only
-- inserted.
CREATE TABLE tb_titulo_gerado_baixa (
    fk_empresa      integer NOT NULL,
    fk_titulo_pago  integer NOT NULL,
    fk_titulo_pagar integer NOT NULL,
    PRIMARY KEY (fk_empresa, fk_titulo_pagar)
);
