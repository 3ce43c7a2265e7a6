-- The invoice message of a tax rule, at most one per rule. A rule is named
-- by its code and its company (codes run per company); the row goes with
-- its rule. Written with plain statements: no replication rows.
CREATE TABLE tb_mensagem_tributacao (
    pk_mensagem_tributacao     integer PRIMARY KEY,
    fk_propriedade_tributacao  integer NOT NULL,
    fk_empresa                 integer NOT NULL,
    mensagem                   text,
    UNIQUE (fk_propriedade_tributacao, fk_empresa)
);
