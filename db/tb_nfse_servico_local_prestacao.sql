-- Where the service of a service-invoice summary (tb_nfse_servico) was
-- rendered. fk_cidade is the municipal code of the city
-- (cadastro_cidades.codigo_municipio), not the city's own code.
CREATE TABLE tb_nfse_servico_local_prestacao (
    pk_nfse_servico_local_prestacao  serial PRIMARY KEY,
    fk_nfse_servico                  integer NOT NULL,
    tipo_logradouro                  varchar(30),
    endereco                         varchar(100),
    numero                           varchar(10),
    complemento                      varchar(60),
    bairro                           varchar(60),
    fk_cidade                        integer,
    cep                              varchar(10),
    sigla_uf                         varchar(2)
);
CREATE INDEX tb_nfse_servico_local_prestacao_servico ON tb_nfse_servico_local_prestacao (fk_nfse_servico);
