-- One seal of an authorization (tb_autorizacao_lacre). The key is the
-- highest + 1, consecutive for the seals of one save.
CREATE TABLE tb_lacre (
    pk_lacre             integer PRIMARY KEY,
    fk_autorizacaolacre  integer NOT NULL,
    numero_lacre         integer
);
CREATE INDEX tb_lacre_autorizacao ON tb_lacre (fk_autorizacaolacre);
