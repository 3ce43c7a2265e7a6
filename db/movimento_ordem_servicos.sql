-- Service-order items, one row per part or service of an order, written by
-- the service-order item entity (cMovimentoOrdemServicos) and the service
-- program. An item belongs to its header by fk_movimento_cabecalho_servicos
-- and repeats its empresa and numero_servico. opcao 'P' a product line,
-- 'S' a service; status 'EA' in progress. adicionado_execucao and
-- alterado_execucao mark an item added or changed while the order was
-- being carried out.
CREATE TABLE movimento_ordem_servicos (
    fk_movimento_cabecalho_servicos integer,
    empresa             integer NOT NULL,
    numero_servico      integer NOT NULL,
    ordem               integer,
    cod_item            varchar(20),
    nome_item           text,
    unidade             text,
    quantidade          numeric(19,4) DEFAULT 0,
    preco_unitario      numeric(19,4),
    desconto            numeric(19,4),
    preco_liquido       numeric(19,4),
    sub_total           numeric(19,4),
    opcao               varchar(1),
    outros              text,
    impresso            text,
    marca               text,
    localizacao         text,
    qtde_estornada      numeric(19,4),
    status              varchar(2),
    placa               text,
    preco_promocao      text,
    codigo_barras       text,
    adicionado_execucao boolean,
    alterado_execucao   boolean,
    qtd_alterada        double precision
);
CREATE INDEX movimento_ordem_servicos_idx ON movimento_ordem_servicos (empresa, numero_servico);
CREATE INDEX movimento_ordem_servicos_cabecalho_idx ON movimento_ordem_servicos (fk_movimento_cabecalho_servicos);
