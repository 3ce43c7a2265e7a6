-- The transport of a movement item: freight, insurance, the freight bill
-- and its ICMS, the carrier (Null for 0) and the freight kind. Keys from
-- the sequence below with the store's prefix, as for the items; a changed
-- order updates its items' rows in place.
CREATE SEQUENCE tb_transporte_pk_transporte_seq;
CREATE TABLE tb_transporte (
    pk_transporte                  integer PRIMARY KEY,
    fk_empresa                     integer NOT NULL,
    valor_frete                    numeric(19,4),
    valor_seguro                   numeric(19,4),
    valor_conhecimento_frete       numeric(19,4),
    valor_icms_conhecimento_frete  numeric(19,4),
    fk_transportadora              integer,
    tipo_frete                     smallint
);
ALTER SEQUENCE tb_transporte_pk_transporte_seq OWNED BY tb_transporte.pk_transporte;
