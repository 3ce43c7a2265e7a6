-- Functions of the participants of a split sale commission. inativo is not
-- written by the commission registration (a new function is active); the
-- registration lookups keep to the active ones.
CREATE TABLE tb_cadastro_comissao_funcao_participante (
    pk_funcao_participante    integer PRIMARY KEY,
    nome_funcao_participante  varchar(100),
    inativo                   integer NOT NULL DEFAULT 0
);
