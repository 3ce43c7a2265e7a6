-- The rental points, kept by the rental programs of the store.
CREATE TABLE tb_ponto_locacao (
    pk_pontolocacao integer PRIMARY KEY,
    descricao       varchar(100)
);
