-- Work table of the ABC(D) curve: one row of totals per company and product
-- sold (or, on request, not sold) in the period of the last calculation of
-- that company. A calculation empties, fills and reads only its company's
-- rows. data_ultima_ent is the last entry before the period's end.
CREATE TABLE curva_abcd_tmp (
    empresa            integer NOT NULL,
    codigo_do_produto  varchar(20) NOT NULL,
    data_ultima_saida  date,
    data_ultima_ent    date,
    quantidade_vend    numeric(19,4),
    faturamento        numeric(19,4),
    lucratividade      numeric(19,4)
);
CREATE INDEX curva_abcd_tmp_empresa ON curva_abcd_tmp (empresa, codigo_do_produto);
