-- A product on promotion on a price list from its first to its last day,
-- both included. A row is the product on the list from that first day.
CREATE TABLE tb_promocao_lista_preco (
    fk_produto           varchar(20) NOT NULL,
    fk_lista_precos      integer NOT NULL,
    val_promocao_varejo  numeric(19,4),
    val_promocao_atacado numeric(19,4),
    dat_inicio_promocao  date NOT NULL,
    dat_termino_promocao date,
    PRIMARY KEY (fk_lista_precos, fk_produto, dat_inicio_promocao)
);
