-- The invoice totals of a movement, one row per movement: series, model,
-- issue date (Null when unset) and the totals of the expected invoice. The
-- key is given by the database on insert and taken back from the insert.
CREATE TABLE tb_notas_fiscais (
    pk_notasfiscais           serial PRIMARY KEY,
    fk_empresa                integer NOT NULL,
    fk_movimentacao           integer NOT NULL,
    serie                     varchar(10),
    modelo                    varchar(10),
    data_emissao              date,
    total_servico             numeric(19,4) NOT NULL DEFAULT 0,
    total_despesasacessorias  numeric(19,4) NOT NULL DEFAULT 0,
    total_desconto            numeric(19,4) NOT NULL DEFAULT 0,
    total_seguro              numeric(19,4) NOT NULL DEFAULT 0,
    total_fretenota           numeric(19,4) NOT NULL DEFAULT 0,
    total_base_icms           numeric(19,4) NOT NULL DEFAULT 0,
    total_icms                numeric(19,4) NOT NULL DEFAULT 0,
    total_base_substituicao   numeric(19,4) NOT NULL DEFAULT 0,
    total_substituicao        numeric(19,4) NOT NULL DEFAULT 0,
    total_ipi                 numeric(19,4) NOT NULL DEFAULT 0,
    total_produtos            numeric(19,4) NOT NULL DEFAULT 0,
    total_nota                numeric(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX tb_notas_fiscais_movimentacao_idx ON tb_notas_fiscais (fk_empresa, fk_movimentacao);
