-- The link of a receivable title to a rental point (a row of the rental
-- points kept outside this system): at most one link per title and store.
-- codigo_controle is filled only by the title entity, "0" when it has none.
CREATE TABLE tb_financeiro_pontolocacao (
    pk_empresa      integer NOT NULL,
    fk_financeiro   integer NOT NULL,
    fk_pontolocacao integer,
    tipo_movimento  smallint,
    codigo_controle varchar(60),
    PRIMARY KEY (pk_empresa, fk_financeiro)
);
