-- The products controlled by the Federal Police (chemicals a client buys
-- only under a licence), one row per product: its unit and quantity, who
-- changed the row last and when. pk_codigo is given by the caller.
CREATE TABLE tb_produto_controlado_pf (
    pk_codigo      integer PRIMARY KEY,
    fk_produto     varchar(20) NOT NULL,
    unidade        varchar(10),
    quantidade     numeric(19,4),
    fk_usuario     integer,
    data_alteracao date
);
CREATE INDEX tb_produto_controlado_pf_produto ON tb_produto_controlado_pf (fk_produto);
