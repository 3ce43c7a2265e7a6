-- Products. They are registered by the store's product registration; this
-- system reads them and changes a few columns (tax group and NCM, the
-- flags, the changed marker). codigo is the product code as text;
-- subcodigo the advanced code the lookups order by. The flags (inativo,
-- envia_pocket, bloqueia_movimentacao, disponivel_ecommerce,
-- ativo_ecommerce, bloqueio_embalagem) are 0 or 1. industria_revenda: 'I'
-- industry, 'R' resale, 'C' consumption material. alterar 'S' sends the
-- product to the points of sale again. recebido_tepp 'R' marks a product
-- received through the tax-substitution exchange. marckup_varejo and
-- marckup_atacado are the retail and wholesale markups in percent;
-- produto_fornecedor the supplier's code of the product.
CREATE TABLE produto (
    codigo                     varchar(20) PRIMARY KEY,
    subcodigo                  integer,
    descricao                  varchar(120),
    codigo_grupo               varchar(20),
    codigo_unidade             integer,
    unidade                    varchar(6),
    marca                      varchar(60),
    fk_marca                   integer,
    referencia                 varchar(60),
    cor                        varchar(30),
    modelo                     varchar(60),
    locacao_1                  varchar(30),
    locacao_2                  varchar(30),
    codigo_barras              varchar(30),
    codificacao_fiscal         varchar(10),
    aliquota_estadual          integer,
    fk_cadastrotributacao      integer,
    recebido_tepp              varchar(1),
    servico_produto            varchar(20),
    industria_revenda          varchar(1),
    fracionado                 smallint NOT NULL DEFAULT 0,
    utiliza_grade              smallint NOT NULL DEFAULT 0,
    controle_lote              smallint NOT NULL DEFAULT 0,
    controlar_rastreabilidade  smallint NOT NULL DEFAULT 0,
    controle_numero_serie      smallint NOT NULL DEFAULT 0,
    controlar_altura_largura   smallint NOT NULL DEFAULT 0,
    embalagem                  numeric(15,4) NOT NULL DEFAULT 0,
    bloqueio_embalagem         smallint NOT NULL DEFAULT 0,
    preco_varejo               numeric(15,4),
    preco_atacado              numeric(15,4),
    custo                      numeric(15,4),
    custo_anterior             numeric(15,4),
    custo_medio                numeric(15,4),
    custo_medio_anterior       numeric(15,4),
    ultimo_precocompra         numeric(15,4),
    marckup_varejo             numeric(15,4),
    marckup_atacado            numeric(15,4),
    produto_fornecedor         varchar(30),
    estoque_minimo             numeric(15,4),
    -- the principal supplier, as the raw-material forecast filters it
    codigo_fornecedor          integer,
    estoque_maximo             numeric(15,4),
    inativo                    smallint NOT NULL DEFAULT 0,
    envia_pocket               smallint NOT NULL DEFAULT 0,
    bloqueia_movimentacao      smallint NOT NULL DEFAULT 0,
    disponivel_ecommerce       smallint NOT NULL DEFAULT 0,
    ativo_ecommerce            smallint NOT NULL DEFAULT 0,
    alterar                    varchar(1),
    data_cadastro              timestamp,
    data_alteracao             timestamp,
    -- the CNAE row of a service product (tb_cnae_servico), read by the
    -- service invoices
    fk_cnae_servico            integer
);
CREATE INDEX produto_subcodigo ON produto (subcodigo);
CREATE INDEX produto_codigo_grupo ON produto (codigo_grupo);
