-- The links of clients (cliente.codigo) to custom groups.
CREATE TABLE tb_grupo_personalizado_cliente (
    pk_grupo_personalizado_cliente  integer PRIMARY KEY,
    fk_grupo_personalizado          integer,
    fk_cliente                      integer
);
CREATE INDEX tb_grupo_personalizado_cliente_cliente ON tb_grupo_personalizado_cliente (fk_cliente);
