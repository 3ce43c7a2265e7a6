-- The purchasing and pricing figures of a product in one company: costs,
-- ABC class, turnover, reorder point, suggested stock limits, purchase
-- quantity and price, contribution margin, replenishment time. The
-- purchase suggestion and the ABC(D) curve update their own columns.
CREATE TABLE tb_dados_produto (
    fk_empresa               integer NOT NULL,
    fk_produto               varchar(20) NOT NULL,
    custo_financeiro         numeric(15,4),
    fk_marckup               integer,
    curva_abc                varchar(1),
    giro_periodo             numeric(15,4),
    ponto_pedido             numeric(15,4),
    margem_de_contribuicao   numeric(15,4),
    preco_sugerido           numeric(15,4),
    qtde_sugestao_compras    numeric(15,4),
    cobertura_estoque        numeric(15,4),
    venda_periodo            numeric(15,4),
    estoque_maximo_sugerido  numeric(15,4),
    estoque_minimo_sugerido  numeric(15,4),
    tempo_reposicao          smallint,
    PRIMARY KEY (fk_empresa, fk_produto)
);
