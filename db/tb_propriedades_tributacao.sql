-- The tax rules: per company, billing form, tax group and destination
-- state, the CFOP, the ICMS, substitution, IPI, PIS and COFINS situations and
-- rates an invoice item takes. The code runs per company; the rate columns
-- name rows of aliquota (NULL for none).
CREATE TABLE tb_propriedades_tributacao (
    pk_codigo                        integer NOT NULL,
    pk_empresa                       integer NOT NULL,
    fk_formafaturamento              integer,
    fk_cadastrotributacao            integer,
    origem_mercadoria                varchar(2),
    cst                              varchar(4),
    fk_aliquotaicms                  integer,
    reducao_baseicms                 numeric(19,4),
    iva                              numeric(19,4),
    fk_aliquotaicmssubst             integer,
    reducao_base_icms_subst          numeric(19,4),
    calcula_ipi                      smallint,
    inclui_ipi_base_icms             smallint,
    cst_ipi                          varchar(3),
    cst_pis                          varchar(3),
    aliquota_pis                     numeric(19,4),
    cst_cofins                       varchar(3),
    aliquota_cofins                  numeric(19,4),
    codigo_cfop                      varchar(4),
    estado                           varchar(2),
    codigo_natureza_receita          integer,
    codigo_estado                    integer,
    calcula_dif_aliq_subst           smallint,
    fk_aliquotaredcf                 integer,
    percentual_diferencial_aliquota  numeric(19,4),
    aliquota_icms_destino            numeric(19,4),
    aliquota_fcp                     numeric(19,4),
    calcular_icms_compartilhado      numeric(19,4),
    icms_desonerado_desconto         numeric(19,4),
    PRIMARY KEY (pk_codigo, pk_empresa)
);
