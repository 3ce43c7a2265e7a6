-- Stock corrections made by hand: the quantity before and after and the
-- signed difference (after minus before), with reason, date, time and user
-- (responsavel, the user code as text). The company that made it is in
-- empresa (zz_conserta_estoque_empresa.sql). motivo "ACERTO DE
-- INVENTÁRIO" (inventory screen) or "ACERTO DE ESTOQUE" (count adjustment).
CREATE TABLE conserta_estoque (
    id_consertaestoque   serial PRIMARY KEY,
    codigo               varchar(20) NOT NULL,
    descricao            varchar(120),
    marca                varchar(60),
    quantidade_anterior  numeric(19,4) DEFAULT 0,
    quantidade_atual     numeric(19,4) DEFAULT 0,
    quantidade           numeric(19,4) DEFAULT 0,
    motivo               varchar(60),
    motivo_relatorio     varchar(120),
    data_emissao         date,
    horario              varchar(20),
    responsavel          varchar(20),
    custo                numeric(19,4) DEFAULT 0
);
CREATE INDEX conserta_estoque_codigo_data_idx ON conserta_estoque (codigo, data_emissao);
CREATE INDEX conserta_estoque_data_idx ON conserta_estoque (data_emissao);
