-- The composition of a manufactured product per company and production
-- stage (codigo_etapa, at position sequencia_etapa), written by the
-- production program. A component row has an empty codigo_custo and names
-- the material (codigo_composicao, quantidade_composicao per unit produced,
-- qtd_perda, custo_composicao); a cost row has a codigo_custo and carries
-- the cost item (descricao_custo, unidade_custo, quantidade_custo,
-- custo_custo). qtd_maxima_perda is the stage's largest loss in percent.
CREATE TABLE composicao_produto (
    empresa                integer,
    codigo_produto         varchar(20),
    nome_produto           varchar(120),
    codigo_etapa           varchar(20),
    sequencia_etapa        integer,
    qtd_maxima_perda       numeric(19,4) DEFAULT 0,
    codigo_composicao      varchar(20),
    descricao_composicao   varchar(120),
    unidade_composicao     varchar(6),
    quantidade_composicao  numeric(19,4) DEFAULT 0,
    qtd_perda              numeric(19,4) DEFAULT 0,
    custo_composicao       numeric(19,4) DEFAULT 0,
    codigo_custo           varchar(20),
    descricao_custo        varchar(120),
    unidade_custo          varchar(6),
    quantidade_custo       numeric(19,4) DEFAULT 0,
    custo_custo            numeric(19,4) DEFAULT 0
);
CREATE INDEX composicao_produto_produto ON composicao_produto (codigo_produto, codigo_etapa);
