-- Stock counts, filled by the counting collectors and the host (provisional:
-- the columns the count screens read). situacao 1 open, 2 closed.
CREATE TABLE tb_balanco (
    pk_balanco    integer NOT NULL,
    fk_empresa    integer NOT NULL,
    descricao     varchar(100),
    observacoes   text,
    data_inicial  date,
    data_final    date,
    situacao      smallint,
    PRIMARY KEY (fk_empresa, pk_balanco)
);
