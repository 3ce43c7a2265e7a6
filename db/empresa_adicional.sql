-- Further data of a company, one row per company (id_empresa is
-- empresas.codigo): CNAE, IEST and the tax-incidence, credit-appropriation
-- and activity codes.
CREATE TABLE empresa_adicional (
    id_empresa                integer PRIMARY KEY,
    codigo_cnae               integer,
    codigo_iest               varchar(30),
    cod_incidencia_tributaria varchar(10),
    cod_apropriacao_credito   varchar(10),
    atividade_empresa         varchar(10)
);
