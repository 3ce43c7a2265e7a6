-- The document kinds of financial titles. A description may carry a
-- numbered prefix such as "01-".
CREATE TABLE tipo_documento (
    codigo              integer PRIMARY KEY,
    descricao           varchar(120),
    empresa             integer,
    venda_vista         integer,
    influencia_comissao smallint,
    atualizacarteira    smallint,
    documento_venda     smallint,
    tipo                integer,
    inativo             integer NOT NULL DEFAULT 0
);
