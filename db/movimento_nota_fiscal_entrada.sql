-- The items of the incoming invoices, one row per product, written by the
-- entry item entity (cMovNotaFiscalEntrada) and the invoicing programs. An
-- item belongs to its header by empresa and sequencia and repeats the
-- document columns; pk_codigo (from its sequence, with the store's prefix
-- under replication) is what stock movements refer to. codigo_do_fornecedor
-- and codigo_fornecedor both hold the supplier. influencia_estoque 'N'
-- keeps an item out of the stock.
CREATE SEQUENCE movimento_nota_fiscal_entrada_codigo_seq;
CREATE TABLE movimento_nota_fiscal_entrada (
    empresa               integer NOT NULL,
    data_de_entrada       date,
    codigo_do_fornecedor  integer,
    numero                integer,
    serie                 varchar(5),
    tipo_do_documento     integer,
    codigo_do_grupo       varchar(20),
    codigo_do_produto     varchar(20),
    codigo_fornecedor     integer,
    unidade               varchar(6),
    nome_do_produto       varchar(120),
    quantidade            numeric(19,4) DEFAULT 0,
    valor_bruto           numeric(19,4) DEFAULT 0,
    porc_desconto         numeric(19,4) DEFAULT 0,
    valor_unitario        numeric(19,4) DEFAULT 0,
    valor_total           numeric(19,4) DEFAULT 0,
    porcentagem_do_ipi    numeric(19,4) DEFAULT 0,
    valor_do_ipi          numeric(19,4) DEFAULT 0,
    perc_icms             numeric(19,4) DEFAULT 0,
    base_calculo_icms     numeric(19,4) DEFAULT 0,
    valor_icms            numeric(19,4) DEFAULT 0,
    preco_custo           numeric(19,4) DEFAULT 0,
    preco_custo_medio     numeric(19,4) DEFAULT 0,
    codigo_da_aliquota    integer,
    codificacao_fiscal    integer,
    reducao_icms          text,
    outros                text,
    influencia_estoque    varchar(1) DEFAULT 'S',
    garantia_produto      text,
    base_calculo_subst    numeric(19,4) DEFAULT 0,
    icms_substituicao     numeric(19,4) DEFAULT 0,
    outras_despesas       numeric(19,4) DEFAULT 0,
    checa_lote            smallint,
    industria_revenda     text,
    desconto_pe           numeric(19,4) DEFAULT 0,
    sequencia             integer NOT NULL,
    perc_icms_subst       numeric(19,4) DEFAULT 0,
    perc_red_icms_subst   numeric(19,4) DEFAULT 0,
    cst                   text,
    perc_red_icms         numeric(19,4) DEFAULT 0,
    preco_pis             numeric(19,4) DEFAULT 0,
    preco_cofins          numeric(19,4) DEFAULT 0,
    base_calculo_importacao numeric(19,4) DEFAULT 0,
    despesas_aduaneiras   numeric(19,4) DEFAULT 0,
    imposto_importacao    numeric(19,4) DEFAULT 0,
    valor_iof             numeric(19,4) DEFAULT 0,
    codigo_barras         text,
    pk_codigo             bigint PRIMARY KEY,
    fator_conversao       numeric(19,4),
    valor_iva             numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_nota_fiscal_entrada_seq ON movimento_nota_fiscal_entrada (empresa, sequencia);
CREATE INDEX movimento_nota_fiscal_entrada_prod ON movimento_nota_fiscal_entrada (codigo_do_produto);
