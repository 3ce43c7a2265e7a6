-- Participants of a split sale commission, each with its function. inativo
-- as in the function table.
CREATE TABLE tb_cadastro_comissao_participante (
    pk_participante         integer PRIMARY KEY,
    fk_funcao_participante  integer,
    nome_participante       varchar(100),
    inativo                 integer NOT NULL DEFAULT 0
);
