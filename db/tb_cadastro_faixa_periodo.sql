-- The delinquency period ranges: the initial days, the number of bands and
-- the days per band. The key is the highest + 1, taken under the save's
-- lock.
CREATE TABLE tb_cadastro_faixa_periodo (
    pk_cadastro_faixa_periodo  integer PRIMARY KEY,
    descricao_faixa            varchar(100),
    qtde_dias_inicial          integer,
    qtde_faixas                integer,
    qtde_dias_faixa            integer
);
