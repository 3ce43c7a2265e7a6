-- The marks a movement sets on the tax-calculation parameters of
-- tb_parametro_calculo (valor: 1 on, 0 off).
CREATE TABLE tb_parametro_calculo_movimentacao (
    fk_movimentacao       integer NOT NULL,
    fk_empresa            integer NOT NULL,
    fk_parametro_calculo  integer NOT NULL,
    valor                 smallint
);
CREATE INDEX tb_parametro_calculo_movimentacao_idx ON tb_parametro_calculo_movimentacao (fk_empresa, fk_movimentacao);
