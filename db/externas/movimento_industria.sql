-- Production orders, written by the production program. One row per
-- produced product and raw material: codigo_produto is produced
-- (quantidade), codigo_mp is consumed (quantidade_mp, with qtd_perda lost
-- and qtd_sobra left over, quantidade_composicao foreseen by the
-- composition) in the stage etapa_atual at position sequencia_etapa.
-- status 'A' open, 'F' finished, 'C' cancelled, 'P' pending;
-- status_etapa 'A' for a stage still open. tipo_movimento 'MP' for a
-- raw-material line, 'CU' for a cost line (codigo_custo and its columns).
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
    qtd_perda       numeric(19,4) DEFAULT 0,
    nome_produto           varchar(120),
    data_entrega           date,
    etapa_atual            varchar(20),
    sequencia_etapa        integer,
    status_etapa           varchar(2),
    tipo_movimento         varchar(2),
    descricao_mp           varchar(120),
    unidade_mp             varchar(6),
    custo_mp               numeric(19,4) DEFAULT 0,
    qtd_sobra              numeric(19,4) DEFAULT 0,
    quantidade_composicao  numeric(19,4) DEFAULT 0,
    codigo_custo           varchar(20),
    descricao_custo        varchar(120),
    unidade_custo          varchar(6),
    quantidade_custo       numeric(19,4) DEFAULT 0,
    custo_custo            numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_industria_empresa_data_idx ON movimento_industria (empresa, data_pedido);
