-- The details that travel with a supervisor authorization asked from
-- another workstation: the numbered information texts (tipo 1, 2, ...) of
-- the request fk_logsenhatemp.
CREATE TABLE tb_informacoes_senha_externa (
    codigo          serial PRIMARY KEY,
    fk_logsenhatemp integer NOT NULL,
    tipo            smallint,
    informacao      text
);
CREATE INDEX tb_informacoes_senha_externa_pedido_idx ON tb_informacoes_senha_externa (fk_logsenhatemp);
