-- The fields of a bar-code layout: the positions of its digits, its decimal
-- places and the product column it feeds.
CREATE TABLE informacao_codigo_barras (
    codigo              smallint PRIMARY KEY,
    descricao           varchar(60),
    posicao_inicial     smallint,
    posicao_final       smallint,
    tabela_referencia   varchar(60),
    campo_referencia    varchar(60),
    codigo_configuracao smallint,
    casas_decimais      smallint
);
