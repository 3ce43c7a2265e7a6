-- NCM codes (the goods nomenclature of product invoices) with the
-- approximate tax burden of the IBPT table, in percent: national, imported
-- and state. The key is given by the database.
CREATE TABLE tb_ncm (
    pk_ncm                       serial PRIMARY KEY,
    ncm                          varchar(10),
    descricao                    varchar(500),
    aliquota_ibpt_nacional       double precision DEFAULT 0,
    aliquota_ibpt_internacional  double precision DEFAULT 0,
    aliquota_ibpt_estadual       double precision DEFAULT 0
);
CREATE INDEX tb_ncm_ncm ON tb_ncm (ncm);
