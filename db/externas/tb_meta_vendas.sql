-- The goals of the older goal model, written by another program: tipo 0 a
-- goal by seller value, 1 by product, any other value by supplier.
CREATE TABLE tb_meta_vendas (
    pk_meta_vendas         integer PRIMARY KEY,
    descricao              varchar(100),
    tipo                   smallint,
    fk_sazonalidade_metas  integer
);
