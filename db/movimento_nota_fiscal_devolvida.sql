-- The items of the sales returns, one row per product given back, written
-- by the return item entity (cMovimentoNotaFiscalDevolvida) and the point
-- of sale. An item belongs to its return by empresa and sequencia;
-- sequencia_devolvida is the outgoing invoice of the sale
-- (movimento_cabecalho_nota_fiscal_saida.sequencia) whose goods come back;
-- pk_codigo (from its sequence, with the store's prefix under replication)
-- is what stock movements refer to.
CREATE SEQUENCE movimento_nota_fiscal_devolvida_codigo_seq;
CREATE TABLE movimento_nota_fiscal_devolvida (
    empresa                      integer NOT NULL,
    data_de_emissao              date,
    numero                       integer,
    serie                        varchar(5),
    codigo_do_grupo              varchar(20),
    codigo_do_produto            varchar(20),
    servico_produto              text,
    unidade                      varchar(6),
    nome_do_produto              varchar(120),
    quantidade                   numeric(19,4) DEFAULT 0,
    valor_unitario               numeric(19,4) DEFAULT 0,
    codigo_da_aliquota           integer,
    valor_total                  numeric(19,4) DEFAULT 0,
    porcentagem_do_icms          numeric(19,4) DEFAULT 0,
    valor_icms                   numeric(19,4) DEFAULT 0,
    desconto_produto             numeric(19,4) DEFAULT 0,
    codigo_do_vendedor           integer,
    codigo_do_cliente            integer,
    base_calculo_icms            numeric(19,4) DEFAULT 0,
    preco_custo                  numeric(19,4) DEFAULT 0,
    preco_ipi                    numeric(19,4) DEFAULT 0,
    codificacao_fiscal           integer,
    codificacao_fiscal_devolvida integer,
    outros                       text,
    influencia_estoque           varchar(1) DEFAULT 'S',
    codigo_fiscal_nacional       text,
    preco_pis                    numeric(19,4) DEFAULT 0,
    preco_cofins                 numeric(19,4) DEFAULT 0,
    preco_custo_medio            numeric(19,4) DEFAULT 0,
    locacao                      text,
    base_calc_substituicao       numeric(19,4) DEFAULT 0,
    valor_icms_substituicao      numeric(19,4) DEFAULT 0,
    sequencia                    integer NOT NULL,
    sequencia_devolvida          integer,
    outras_despesas              numeric(19,4) DEFAULT 0,
    perc_icms_subst              numeric(19,4) DEFAULT 0,
    perc_red_icms_subst          numeric(19,4) DEFAULT 0,
    perc_red_icms                numeric(19,4) DEFAULT 0,
    cst                          text,
    num_retorno_consignacao      integer,
    codigo_barras                text,
    pk_codigo                    bigint PRIMARY KEY,
    fator_conversao              numeric(19,4)
);
CREATE INDEX movimento_nota_fiscal_devolvida_seq ON movimento_nota_fiscal_devolvida (empresa, sequencia);
