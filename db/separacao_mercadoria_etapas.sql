-- The stages a separation went through: the stage of the registry
-- (fk_cadetapasseparacaomercadoria), the stock clerk, its start and end
-- (regional date texts, day first) and the separation.
CREATE SEQUENCE separacao_mercadoria_etapas_pk_codigo_seq;
CREATE TABLE separacao_mercadoria_etapas (
    pk_codigo                       integer NOT NULL,
    pk_empresa                      integer NOT NULL,
    fk_cadetapasseparacaomercadoria integer,
    fk_estoquista                   integer,
    data_inicio                     timestamp,
    data_termino                    timestamp,
    fk_sepmercadoriacabecalho       integer,
    PRIMARY KEY (pk_empresa, pk_codigo)
);
CREATE INDEX separacao_mercadoria_etapas_cabecalho_idx ON separacao_mercadoria_etapas (fk_sepmercadoriacabecalho);
