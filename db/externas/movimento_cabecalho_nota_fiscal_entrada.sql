-- The incoming invoices (entries), written by the entry business rules and
-- the invoicing programs; the mappers only read them. tipo_do_documento is
-- the billing form (forma_faturamento.codigo).
CREATE TABLE movimento_cabecalho_nota_fiscal_entrada (
    empresa               integer NOT NULL,
    sequencia             integer NOT NULL,
    numero                integer,
    serie                 varchar(5),
    modelo_nf             varchar(3),
    data_de_emissao       date,
    data_de_entrada       date,
    data_chegada          date,
    codigo_do_fornecedor  integer,
    nome_fornecedor       varchar(100),
    tipo_do_documento     integer,
    codificacao_fiscal    integer,
    total_da_nota         numeric(19,4) DEFAULT 0,
    outras_despesas       numeric(19,4) DEFAULT 0,
    observacoes           text,
    total_custo           numeric(19,4) DEFAULT 0,
    frete                 numeric(19,4) DEFAULT 0,
    valor_do_icms         numeric(19,4) DEFAULT 0,
    valor_ipi             numeric(19,4) DEFAULT 0,
    seguro                numeric(19,4) DEFAULT 0,
    base_calculo_do_icms  numeric(19,4) DEFAULT 0,
    prazo_medio           integer DEFAULT 0,
    PRIMARY KEY (empresa, sequencia)
);
