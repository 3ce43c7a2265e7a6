-- The Federal-Police licences of clients (one per client is expected):
-- the licence number and its validity. pk_codigo is given by the caller.
CREATE TABLE tb_cliente_licenca_pf (
    pk_codigo  integer PRIMARY KEY,
    fk_cliente integer NOT NULL,
    licenca_pf varchar(60),
    validade   date
);
CREATE INDEX tb_cliente_licenca_pf_cliente ON tb_cliente_licenca_pf (fk_cliente);
