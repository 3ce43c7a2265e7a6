-- Stock addresses of a company; the key is given by the database on insert.
-- inativo is not written by the address registration (a new address is
-- active); the registration lookups keep to the active ones.
CREATE TABLE tb_endereco_estoque (
    pk_endereco_estoque  serial PRIMARY KEY,
    fk_empresa           integer,
    descricao            varchar(100),
    permitir_entrada     boolean,
    permitir_saida       boolean,
    permitir_outras      boolean,
    inativo              integer NOT NULL DEFAULT 0
);
