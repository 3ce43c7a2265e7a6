-- The titles of one bearer transfer: fk_titulo is the receivable's
-- numero_do_documento, valor_titulo its open balance when transferred.
CREATE TABLE tb_transferencia_portadores_titulos (
    fk_transferencia_portadores integer NOT NULL,
    fk_titulo                   integer NOT NULL,
    valor_titulo                numeric(19,7)
);
CREATE INDEX tb_transferencia_portadores_titulos_transf ON tb_transferencia_portadores_titulos (fk_transferencia_portadores);
