-- One separation (picking) of the goods of a sale (fk_cabecalhoorcamento,
-- the sequencia of its quote or order header), numbered per store from its
-- sequence with the store's prefix under replication. Its moments arrive
-- as regional date texts (day first: the database's date style is
-- day-month-year).
CREATE SEQUENCE separacao_mercadoria_cabecalho_pk_codigo_seq;
CREATE TABLE separacao_mercadoria_cabecalho (
    pk_codigo             integer NOT NULL,
    pk_empresa            smallint NOT NULL,
    fk_cabecalhoorcamento integer,
    data_entrada          timestamp,
    data_finalizacao      timestamp,
    status                text,
    PRIMARY KEY (pk_empresa, pk_codigo)
);
