-- The share of the commission of each participant of a group (or of a
-- differentiated commission, where fk_participante is an employee code).
CREATE TABLE tb_cadastro_comissao_definicao (
    pk_definicao              integer PRIMARY KEY,
    fk_grupo_participante     integer,
    fk_participante           integer,
    percentual_participacao   numeric(19,7),
    fk_comissao_diferenciada  integer DEFAULT 0
);
CREATE INDEX tb_cadastro_comissao_definicao_grupo ON tb_cadastro_comissao_definicao (fk_grupo_participante);
