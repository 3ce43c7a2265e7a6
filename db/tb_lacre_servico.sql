-- The seals (tb_lacre) used on a service order
-- (movimento_cabecalho_servicos.numero_servico) of a company.
CREATE TABLE tb_lacre_servico (
    fk_lacre    integer NOT NULL,
    fk_servico  integer NOT NULL,
    fk_empresa  integer,
    observacao  varchar(255)
);
CREATE INDEX tb_lacre_servico_lacre ON tb_lacre_servico (fk_lacre);
CREATE INDEX tb_lacre_servico_servico ON tb_lacre_servico (fk_servico);
