-- The goal value of one product for one seller of an older goal.
CREATE TABLE tb_meta_vendas_produto (
    fk_meta_vendas_item  integer,
    fk_produto           varchar(20),
    valor                numeric(19,4)
);
