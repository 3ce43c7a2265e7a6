-- Which price list a sales region, a payment condition or a stock address
-- uses (goods taken from an address are sold at its lists).
CREATE TABLE tb_ligacao_listaprecos (
    fk_listaprecos       integer NOT NULL,
    fk_cadastroregioes   integer,
    fk_condicaopagamento integer,
    fk_endereco_estoque  integer
);
CREATE INDEX tb_ligacao_listaprecos_lista ON tb_ligacao_listaprecos (fk_listaprecos);
