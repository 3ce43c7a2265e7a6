-- Fixed assets, one row per asset, without a company column. The key is
-- given by the database on insert. inativo is not written by the asset
-- registration (a new asset is active); the registration lookups keep to
-- the active ones.
CREATE TABLE tb_bem_imobilizado (
    pk_bem_imobilizado  serial PRIMARY KEY,
    tipomercadoria      smallint,
    descricao_bem       varchar(100),
    numero_parcelas     smallint,
    fk_produto          varchar(20),
    conta_contabil      varchar(30),
    fk_bem_principal    integer,
    inativo             integer NOT NULL DEFAULT 0
);
