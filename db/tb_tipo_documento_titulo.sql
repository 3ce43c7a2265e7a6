-- The document kind of a title, one row per title: fk_empresa, one kind
-- column and one title column are filled, the others stay NULL. The kinds
-- of row: open receivable (fk_tipo_documento_receber, fk_titulo_receber),
-- settled receivable (fk_tipo_documento_receber, fk_titulo_recebido),
-- payable (fk_tipo_documento_pagar, fk_titulo_pagar) and paid title
-- (fk_tipo_documento_pagar, fk_titulo_pago).
CREATE TABLE tb_tipo_documento_titulo (
    fk_empresa                integer NOT NULL,
    fk_tipo_documento_receber integer,
    fk_titulo_receber         integer,
    fk_titulo_recebido        integer,
    fk_tipo_documento_pagar   integer,
    fk_titulo_pagar           integer,
    fk_titulo_pago            integer
);
CREATE INDEX tb_tipo_documento_titulo_receber ON tb_tipo_documento_titulo (fk_empresa, fk_titulo_receber);
CREATE INDEX tb_tipo_documento_titulo_recebido ON tb_tipo_documento_titulo (fk_empresa, fk_titulo_recebido);
CREATE INDEX tb_tipo_documento_titulo_pagar ON tb_tipo_documento_titulo (fk_empresa, fk_titulo_pagar);
CREATE INDEX tb_tipo_documento_titulo_pago ON tb_tipo_documento_titulo (fk_empresa, fk_titulo_pago);
