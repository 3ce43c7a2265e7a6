-- The document kinds of financial titles. A description may carry a
-- numbered prefix such as "01-". tipo is the kind that maps to a cash
-- species; lanca_caixa_geral marks the kinds a register closing carries into
-- the general cash.
CREATE TABLE tipo_documento (
    codigo              integer PRIMARY KEY,
    descricao           varchar(120),
    empresa             integer,
    venda_vista         integer,
    influencia_comissao smallint,
    atualizacarteira    smallint,
    documento_venda     smallint,
    tipo                integer,
    lanca_caixa_geral   boolean DEFAULT false,
    -- 1: titles of this kind do not count against a client's credit limit.
    ignora_limite_credito smallint DEFAULT 0,
    inativo             integer NOT NULL DEFAULT 0
);
