-- Purchase requests, written by the requesting program of the store; a
-- request not yet tied to a movement has fk_movimentacao Null.
CREATE TABLE tb_solicitacao_compras (
    fk_empresa       integer NOT NULL,
    fk_movimentacao  integer,
    fk_produto       varchar(20),
    quantidade       numeric(19,4)
);
