-- The billing forms, one row per form, shared by every company of the
-- store (empresa is the company that registered it). Codes 1 and 2 are the
-- system's own forms. entrada_saida: "E" entries, "S" outputs, "A" both,
-- "N" neither; the byte columns are 1 for yes; inativo 0 is an active form.
CREATE TABLE forma_faturamento (
    codigo                    smallint PRIMARY KEY,
    descricao                 varchar(60),
    influencia_estoque        smallint DEFAULT 0,
    digitacao_grade           smallint DEFAULT 0,
    forma_preco               smallint DEFAULT 0,
    transito                  smallint DEFAULT 0,
    entrada_saida             varchar(1),
    contrapartida             smallint DEFAULT 0,
    inativo                   integer NOT NULL DEFAULT 0,
    empresa                   integer,
    tipo_cliente              varchar(10),
    tipo_devolucao            smallint DEFAULT 0,
    mensagem_retencao         text,
    mensagem_reducao          text,
    mensagem_padrao           text,
    mensagem_isento           text,
    padraopdv                 smallint DEFAULT 0,
    transferencia_credito     varchar(1) DEFAULT '0',
    operacao_com_combustivel  varchar(1) DEFAULT 'N',
    operacao_interestadual    smallint DEFAULT 0
);
