-- The transmission record of a service invoice: the system inserts fk_nfse
-- and data when it stores the invoice; the transmitting component fills
-- numero (the number the municipality gave) and codigo_retorno ("100"
-- authorised, "104" and "105" pending, "999" rejected). Only these
-- columns are used here.
CREATE TABLE tb_auditoria_nfse (
    pk_auditoria_nfse  serial PRIMARY KEY,
    fk_nfse            integer NOT NULL,
    data               date,
    numero             integer,
    codigo_retorno     varchar(10)
);
CREATE INDEX tb_auditoria_nfse_nfse ON tb_auditoria_nfse (fk_nfse);
