-- The rural contribution (FunRural) withheld on an incoming invoice,
-- written by the entry programs of the store; the back office only reads
-- it. fk_entrada is the invoice header's sequencia, aliquota the rate in
-- percent and valor the amount withheld.
CREATE TABLE tb_funrural_entrada (
    fk_entrada  integer NOT NULL,
    aliquota    numeric(19,4) DEFAULT 0,
    valor       numeric(19,4) DEFAULT 0
);
CREATE INDEX tb_funrural_entrada_entrada ON tb_funrural_entrada (fk_entrada);
