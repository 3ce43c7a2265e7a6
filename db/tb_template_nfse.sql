-- Billing templates that prefill a new service invoice: the default
-- template (template_padrao 1, at most one row) and one row per client
-- (codigo_cliente, template_padrao 0). A client's holder, due day and
-- installment value are kept in cliente.
CREATE TABLE tb_template_nfse (
    pk_template_nfse       serial PRIMARY KEY,
    codigo_cliente         integer,
    codigo_servico         varchar(20),
    codigo_portador        integer,
    codigo_tipo_documento  integer,
    dia_vencimento         integer,
    template_padrao        smallint NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX tb_template_nfse_padrao ON tb_template_nfse (template_padrao) WHERE template_padrao = 1;
CREATE UNIQUE INDEX tb_template_nfse_cliente ON tb_template_nfse (codigo_cliente) WHERE template_padrao = 0;
