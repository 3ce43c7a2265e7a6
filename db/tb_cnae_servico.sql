-- CNAE activity codes of services. A service product names its row
-- (produto.fk_cnae_servico); codigo_lista_servico is the municipal
-- service-list code the service invoices take with the CNAE code. The key
-- is given by the database.
CREATE TABLE tb_cnae_servico (
    pk_cnae_servico       serial PRIMARY KEY,
    codigo_cnae           varchar(20),
    descricao_atividade   varchar(500),
    codigo_lista_servico  varchar(10)
);
