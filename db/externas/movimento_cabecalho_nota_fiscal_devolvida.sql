-- The sales returns (returned documents), written by the point of sale
-- and invoicing programs; the back office only reads them.
CREATE TABLE movimento_cabecalho_nota_fiscal_devolvida (
    empresa                     integer NOT NULL,
    sequencia                   integer NOT NULL,
    data_de_emissao             date,
    data_emissao_devolvida      date,
    numero_nf                   integer DEFAULT 0,
    serie_nf                    varchar(5),
    modelo_nf                   varchar(3),
    numero_do_cupom             integer DEFAULT 0,
    status_nfe                  varchar(2) DEFAULT 'S',
    venda                       varchar(1) DEFAULT 'V',
    tipo_do_documento           integer,
    codigo_do_cliente           integer,
    outras_despesas             numeric(19,4) DEFAULT 0,
    base_calculo_do_icms        numeric(19,4) DEFAULT 0,
    valor_do_icms               numeric(19,4) DEFAULT 0,
    total_da_nota               numeric(19,4) DEFAULT 0,
    valor_total_produtos        numeric(19,4) DEFAULT 0,
    valor_do_desconto_produtos  numeric(19,4) DEFAULT 0,
    frete                       numeric(19,4) DEFAULT 0,
    outros                      numeric(19,4) DEFAULT 0,
    PRIMARY KEY (empresa, sequencia)
);
