-- The items of the sales returns; sequencia_devolvida is the sale document
-- (movimento_cabecalho_nota_fiscal_saida.sequencia) the item returns.
CREATE TABLE movimento_nota_fiscal_devolvida (
    pk_codigo            bigint PRIMARY KEY,
    empresa              integer NOT NULL,
    sequencia            integer NOT NULL,
    sequencia_devolvida  integer,
    numero               integer,
    data_de_emissao      date,
    codigo_do_produto    varchar(20),
    codificacao_fiscal   integer,
    quantidade           numeric(19,4) DEFAULT 0,
    valor_total          numeric(19,4) DEFAULT 0,
    preco_custo          numeric(19,4) DEFAULT 0,
    valor_icms           numeric(19,4) DEFAULT 0,
    preco_pis            numeric(19,4) DEFAULT 0,
    preco_cofins         numeric(19,4) DEFAULT 0,
    influencia_estoque   varchar(1) DEFAULT 'S'
);
CREATE INDEX movimento_nota_fiscal_devolvida_seq ON movimento_nota_fiscal_devolvida (empresa, sequencia);
