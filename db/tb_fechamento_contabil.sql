-- The accounting closings of the store: one row per closed period. A
-- closing is valid while fechado is true and substituido false; removing
-- it only marks it replaced (its items stay).
CREATE SEQUENCE tb_fechamento_contabil_pk_fechamento_contabil_seq;

CREATE TABLE tb_fechamento_contabil (
    pk_fechamento_contabil  integer PRIMARY KEY,
    empresa                 integer,
    data_inicial            date,
    data_final              date,
    data_fechamento         date,
    fechado                 boolean NOT NULL DEFAULT false,
    substituido             boolean NOT NULL DEFAULT false,
    fk_usuario              integer,
    observacoes             text
);
ALTER SEQUENCE tb_fechamento_contabil_pk_fechamento_contabil_seq OWNED BY tb_fechamento_contabil.pk_fechamento_contabil;
CREATE INDEX tb_fechamento_contabil_final ON tb_fechamento_contabil (empresa, data_final);
