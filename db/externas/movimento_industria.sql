-- Production orders, written by the production program (provisional: the
-- columns the stock processing reads). One row per produced product and
-- raw material: codigo_produto is produced (quantidade), codigo_mp is
-- consumed (quantidade_mp, with qtd_perda lost). status 'A' open, 'F'
-- finished, 'C' cancelled.
CREATE TABLE movimento_industria (
    empresa         integer NOT NULL,
    numero_pedido   integer,
    nome_cliente    varchar(100),
    codigo_produto  varchar(20),
    data_pedido     date,
    quantidade      numeric(19,4) DEFAULT 0,
    outros          varchar(60),
    status          varchar(2),
    codigo_mp       varchar(20),
    quantidade_mp   numeric(19,4) DEFAULT 0,
    qtd_perda       numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_industria_empresa_data_idx ON movimento_industria (empresa, data_pedido);
