-- The sendings of receivables to automatic billing: one row per title each
-- time it is sent, with the day and the time ("HH:mm:ss") of the sending. A
-- title may be sent more than once, so store and title are no key.
CREATE TABLE tb_cobrancaautomatica (
    fk_empresa    integer NOT NULL,
    fk_financeiro integer NOT NULL,
    dataenvio     date,
    hora          varchar(8)
);
CREATE INDEX tb_cobrancaautomatica_titulo ON tb_cobrancaautomatica (fk_empresa, fk_financeiro);
