-- One seller of an older goal and the seller's goal value.
CREATE TABLE tb_meta_vendas_item (
    pk_meta_vendas_item  integer PRIMARY KEY,
    fk_meta_vendas       integer,
    fk_funcionario       integer,
    valor                numeric(19,4)
);
