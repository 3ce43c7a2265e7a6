-- The commission of one sold item, one returned item or one manual
-- adjustment (tipo_movimento 3, no item), given to a participant group.
-- fk_item_venda and fk_item_dev are the pk_codigo of the sold and returned
-- lines; both are Null where the movement has none. data_movimento is the
-- movement's date, written when the movement is created.
CREATE TABLE tb_movimento_comissao (
    pk_movimento_comissao  integer PRIMARY KEY,
    fk_empresa             integer,
    fk_grupo_participante  integer,
    fk_item_venda          bigint,
    percentual_comissao    numeric(19,7),
    valor_comissao         numeric(19,7),
    tipo_movimento         smallint,
    fk_item_dev            bigint,
    data_movimento         date
);
CREATE INDEX tb_movimento_comissao_item_venda ON tb_movimento_comissao (fk_item_venda);
CREATE INDEX tb_movimento_comissao_item_dev ON tb_movimento_comissao (fk_item_dev);
