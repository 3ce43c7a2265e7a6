-- The goal value of one supplier for one seller of an older goal.
CREATE TABLE tb_meta_vendas_fornecedor (
    fk_meta_vendas_item  integer,
    fk_fornecedor        integer,
    valor                numeric(19,4)
);
