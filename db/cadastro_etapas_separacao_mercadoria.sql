-- The stages of the goods separation, numbered by whoever registers them;
-- sequencia is the stage's place in a separation.
CREATE TABLE cadastro_etapas_separacao_mercadoria (
    pk_codigo integer PRIMARY KEY,
    descricao text,
    sequencia smallint
);
