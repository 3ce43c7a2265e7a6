-- The Federal-Police licences of clients (one per client is expected).
CREATE TABLE tb_cliente_licenca_pf (
    pk_codigo      integer PRIMARY KEY,
    fk_cliente     integer NOT NULL,
    licenca        varchar(60),
    data_validade  date
);
CREATE INDEX tb_cliente_licenca_pf_cliente ON tb_cliente_licenca_pf (fk_cliente);
