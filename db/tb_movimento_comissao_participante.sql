-- The share of each participant (an employee code) in one commission
-- movement: the percentage and the amount the caller computed.
CREATE TABLE tb_movimento_comissao_participante (
    pk_movimento_comissao_participante  integer PRIMARY KEY,
    fk_movimento_comissao               integer,
    fk_participante                     integer,
    percentual_participacao             numeric(19,7),
    valor_comissao_participante         numeric(19,7)
);
CREATE INDEX tb_movimento_comissao_participante_mov
    ON tb_movimento_comissao_participante (fk_movimento_comissao);
