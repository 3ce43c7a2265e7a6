-- One row per incoming invoice entered for good (not one still being
-- conferred): its store and header number (sequencia).
CREATE TABLE tb_movimentacoes_fiscais_efetivadas (
    fk_empresa integer NOT NULL,
    fk_entrada integer NOT NULL,
    PRIMARY KEY (fk_empresa, fk_entrada)
);
