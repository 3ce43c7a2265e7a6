-- Product brands, one row per brand, shared by every company of the store.
-- A new brand is written with its key and name only, so it starts active.
CREATE TABLE tb_marca (
    pk_marca    integer PRIMARY KEY,
    descricao   varchar(60),
    inativo     integer NOT NULL DEFAULT 0
);
