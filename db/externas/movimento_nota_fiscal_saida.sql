-- The items of the outgoing fiscal documents (see the header's file),
-- written by the point of sale and invoicing programs. influencia_estoque
-- 'S' for an item that moves stock; fator_conversao is the conversion
-- factor of the unit the item was sold in; codigo_do_vendedor its seller.
-- desconto_produto is the line's discount, desconto_pe the share of the
-- document's footer discount it carries; locacao the stock location it
-- left from; codigo_do_grupo the product group the item was sold under.
CREATE TABLE movimento_nota_fiscal_saida (
    pk_codigo                bigint PRIMARY KEY,
    empresa                  integer NOT NULL,
    sequencia                integer NOT NULL,
    numero_da_nota           integer,
    data_de_emissao          date,
    codigo_do_produto        varchar(20),
    nome_do_produto          varchar(120),
    codigo_do_vendedor       integer,
    codificacao_fiscal       integer,
    unidade                  varchar(6),
    quantidade               numeric(19,4) DEFAULT 0,
    fator_conversao          numeric(19,4) DEFAULT 1,
    valor_unitario           numeric(19,4) DEFAULT 0,
    porc_desconto            numeric(19,4) DEFAULT 0,
    desconto_produto         numeric(19,4) DEFAULT 0,
    valor_do_ipi             numeric(19,4) DEFAULT 0,
    preco_ipi                numeric(19,4) DEFAULT 0,
    valor_total              numeric(19,4) DEFAULT 0,
    preco_custo              numeric(19,4) DEFAULT 0,
    base_calculo_icms        numeric(19,4) DEFAULT 0,
    valor_do_icms            numeric(19,4) DEFAULT 0,
    porcentagem_do_icms      numeric(19,4) DEFAULT 0,
    perc_red_icms            numeric(19,4) DEFAULT 0,
    valor_icms_substituicao  numeric(19,4) DEFAULT 0,
    preco_pis                numeric(19,4) DEFAULT 0,
    preco_cofins             numeric(19,4) DEFAULT 0,
    influencia_estoque       varchar(1) DEFAULT 'S',
    desconto_pe              numeric(19,4) DEFAULT 0,
    locacao                  text,
    codigo_do_grupo          varchar(20)
);
CREATE INDEX movimento_nota_fiscal_saida_seq ON movimento_nota_fiscal_saida (empresa, sequencia);
CREATE INDEX movimento_nota_fiscal_saida_prod ON movimento_nota_fiscal_saida (codigo_do_produto, data_de_emissao);
