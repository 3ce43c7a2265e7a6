-- Tax groups, not kept per company; inativo 1 when inactive.
CREATE TABLE tb_cadastro_tributacao (
    pk_codigo  smallint PRIMARY KEY,
    descricao  varchar(100),
    inativo    integer NOT NULL DEFAULT 0
);
