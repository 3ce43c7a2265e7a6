-- The amounts of a service-invoice item (tb_nfse_item), one row per item.
-- The retained-ISS columns are filled only when the invoice's place of
-- service retains the tax.
CREATE TABLE tb_nfse_item_valores (
    pk_nfse_item_valores           serial PRIMARY KEY,
    fk_nfse_item                   integer NOT NULL,
    quantidade                     double precision,
    valor_unitario                 double precision,
    valor_liquido                  double precision,
    valor_total                    double precision,
    valor_desconto                 double precision,
    valor_deducao                  double precision,
    valor_iss                      double precision,
    valor_aliquota_iss             double precision,
    base_de_calculo                double precision,
    valor_iss_retido               double precision,
    base_calculo_retido            double precision,
    aliquota_iss_retido            double precision,
    valor_nota_referencia_deducao  double precision,
    aliquota_inss                  double precision,
    valor_inss                     double precision,
    aliquota_ir                    double precision,
    valor_ir                       double precision,
    aliquota_cofins                double precision,
    valor_cofins                   double precision,
    aliquota_csll                  double precision,
    valor_csll                     double precision,
    aliquota_pis                   double precision,
    valor_pis                      double precision,
    reducao_base_calculo_retido    double precision,
    outras_retencoes               double precision,
    desconto_incondicionado        double precision,
    desconto_condicionado          double precision
);
CREATE INDEX tb_nfse_item_valores_item ON tb_nfse_item_valores (fk_nfse_item);
