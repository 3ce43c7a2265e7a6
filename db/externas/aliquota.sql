-- The ICMS rates of the store, kept by the fiscal programs; the back office
-- only reads them. aliquota_do_imposto is the rate in percent.
CREATE TABLE aliquota (
    codigo               integer PRIMARY KEY,
    nome                 varchar(60),
    aliquota_do_imposto  numeric(19,4),
    empresa              integer
);
