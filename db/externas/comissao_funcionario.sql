-- The commission of each seller per sale item, written by the point of sale
-- and the commission settlement. status 'D' a returned sale; acerto 'A' a
-- settled commission; sequencia_nf the sale's outgoing document.
CREATE TABLE comissao_funcionario (
    empresa                integer NOT NULL,
    status                 varchar(1),
    acerto                 varchar(1),
    data_emissao           date,
    numero_pedido          integer,
    numero_nf              integer,
    codigo_vendedor        integer,
    codigo_cliente         integer,
    codigo_produto         varchar(20),
    sequencia_nf           integer,
    valor_comissao         numeric(19,4) DEFAULT 0,
    porc_comissao          numeric(19,4) DEFAULT 0,
    perc_comissao_empresa  numeric(19,4) DEFAULT 0
);
