-- A sale received from the e-commerce platform, tied to the store's sale
-- (its quote or order header). The platform's integration writes the rows;
-- this system records only the billing situation.
CREATE TABLE venda_ecommerce (
    empresa                    integer NOT NULL,
    codigo_cabecalho_orcamento integer NOT NULL,
    codigo_venda_ecommerce     integer,
    estoque_reservado          boolean,
    situacao_faturamento       smallint,
    PRIMARY KEY (empresa, codigo_cabecalho_orcamento)
);
