-- A transfer of receivable titles between bearers: the general-cash debit
-- of the origin bearer and the credit of the destination bearer, with the
-- group total. Its titles are in tb_transferencia_portadores_titulos.
CREATE TABLE tb_transferencia_portadores (
    pk_transferencia_portadores serial PRIMARY KEY,
    fk_movimento_origem         integer,
    fk_movimento_destino        integer,
    data_transferencia          date,
    valor_transferencia         numeric(19,7)
);
CREATE INDEX tb_transferencia_portadores_destino ON tb_transferencia_portadores (fk_movimento_destino);
