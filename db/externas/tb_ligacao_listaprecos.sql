-- Which price list a sales region or a payment condition uses.
CREATE TABLE tb_ligacao_listaprecos (
    fk_listaprecos       integer NOT NULL,
    fk_cadastroregioes   integer,
    fk_condicaopagamento integer
);
CREATE INDEX tb_ligacao_listaprecos_lista ON tb_ligacao_listaprecos (fk_listaprecos);
