-- The NF-e issued for an electronic coupon (the sale's outgoing document of
-- the same sequencia), written by the invoicing programs. status_nfe 'C' is
-- a cancelled NF-e.
CREATE TABLE tb_nfe_cupom_eletronico (
    sequencia           integer NOT NULL,
    data_de_emissao     timestamp,
    numero_nf           integer DEFAULT 0,
    serie_nf            varchar(5),
    modelo_nf           varchar(3),
    codificacao_fiscal  integer,
    status_nfe          varchar(2),
    codigo_do_cliente   integer
);
CREATE INDEX tb_nfe_cupom_eletronico_seq ON tb_nfe_cupom_eletronico (sequencia);
