-- The items of the incoming invoices (see the header's file).
CREATE TABLE movimento_nota_fiscal_entrada (
    pk_codigo           bigint PRIMARY KEY,
    empresa             integer NOT NULL,
    sequencia           integer NOT NULL,
    numero              integer,
    data_de_entrada     date,
    codigo_do_produto   varchar(20),
    nome_do_produto     varchar(120),
    unidade             varchar(6),
    codificacao_fiscal  integer,
    quantidade          numeric(19,4) DEFAULT 0,
    valor_unitario      numeric(19,4) DEFAULT 0,
    porc_desconto       numeric(19,4) DEFAULT 0,
    valor_total         numeric(19,4) DEFAULT 0,
    valor_do_ipi        numeric(19,4) DEFAULT 0,
    base_calculo_icms   numeric(19,4) DEFAULT 0,
    valor_icms          numeric(19,4) DEFAULT 0,
    preco_custo         numeric(19,4) DEFAULT 0,
    preco_pis           numeric(19,4) DEFAULT 0,
    preco_cofins        numeric(19,4) DEFAULT 0,
    influencia_estoque  varchar(1) DEFAULT 'S'
);
CREATE INDEX movimento_nota_fiscal_entrada_seq ON movimento_nota_fiscal_entrada (empresa, sequencia);
CREATE INDEX movimento_nota_fiscal_entrada_prod ON movimento_nota_fiscal_entrada (codigo_do_produto);
