-- Service types: the municipal service-list codes of service invoices with
-- the approximate tax burden of the IBPT table, in percent: national,
-- imported and municipal. The key is given by the database.
CREATE TABLE tb_tipo_servico (
    pk_tipo_servico              serial PRIMARY KEY,
    codigo                       varchar(10),
    descricao                    varchar(500),
    aliquota_ibpt_nacional       double precision DEFAULT 0,
    aliquota_ibpt_internacional  double precision DEFAULT 0,
    aliquota_ibpt_municipal      double precision DEFAULT 0
);
CREATE INDEX tb_tipo_servico_codigo ON tb_tipo_servico (codigo);
