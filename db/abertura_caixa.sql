-- The register openings: one operator's turn at one register on one day,
-- opened with an initial drawer amount by the sale-time program outside
-- this system. hora_fechamento is the text '0' while the opening is open.
CREATE TABLE abertura_caixa (
    pk_aberturacaixa      serial PRIMARY KEY,
    caixa                 integer,
    codigo                integer,
    empresa               integer,
    data_abertura         date,
    hora_abertura         varchar(10),
    data_fechamento       date,
    hora_fechamento       varchar(10) DEFAULT '0',
    gaveta_inicial        numeric(19,4),
    gaveta_final          numeric(19,4) DEFAULT 0,
    fechamento_conciliado boolean DEFAULT false,
    nome_caixa            varchar(60)
);
CREATE INDEX abertura_caixa_dia ON abertura_caixa (empresa, data_abertura, caixa);
