-- The grid lines of entries and exits: one colour x size moved, the key
-- ascending with time. The document is a quote or order (seq_orcamento), a
-- sale (seq_saida) or an incoming invoice (seq_entrada); quantidade is what
-- moved of that colour and size.
CREATE TABLE movimento_entrada_saida_grade (
    id_moventsaidagrade          serial PRIMARY KEY,
    id_cadtamanhocaracteristica  integer,
    seq_orcamento                integer,
    seq_saida                    integer,
    seq_entrada                  integer,
    quantidade                   numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_entrada_saida_grade_tamanho ON movimento_entrada_saida_grade (id_cadtamanhocaracteristica);
