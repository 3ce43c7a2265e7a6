-- Merged receivables: a removed receivable (fk_receber_exclusao, kept in
-- duplicata_receber_exclusao) and the receivable that took its place
-- (fk_receber), per store.
CREATE TABLE tb_financeiro_unificados (
    fk_empresa          integer NOT NULL,
    fk_receber_exclusao integer NOT NULL,
    fk_receber          integer NOT NULL
);
