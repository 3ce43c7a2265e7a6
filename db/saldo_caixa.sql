-- The drawer balance a register keeps after a reconciled closing: one row
-- per closing, found again by register, date, balance and closing time
-- (hora_fechamento "hh:mm:ss"). serie_nf is always 'NF'.
CREATE TABLE saldo_caixa (
    caixa            integer,
    data             date,
    saldo            numeric(19,4),
    serie_nf         varchar(5),
    hora_fechamento  varchar(10),
    empresa          integer
);
CREATE INDEX saldo_caixa_dia ON saldo_caixa (empresa, caixa, data);
