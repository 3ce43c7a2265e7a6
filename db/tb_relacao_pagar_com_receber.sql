-- A settled receivable offset against a paid payable, one row per pair:
-- fk_titulo_recebido is the settled receivable's numero_do_documento,
-- fk_titulo_pago the paid title's sequencia.
CREATE TABLE tb_relacao_pagar_com_receber (
    fk_empresa         integer NOT NULL,
    fk_titulo_recebido integer NOT NULL,
    fk_titulo_pago     integer NOT NULL
);
CREATE INDEX tb_relacao_pagar_com_receber_recebido ON tb_relacao_pagar_com_receber (fk_empresa, fk_titulo_recebido);
