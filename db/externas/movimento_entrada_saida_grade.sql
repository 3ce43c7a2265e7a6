-- The grid lines of entries and exits: one colour x size moved, the key
-- ascending with time.
CREATE TABLE movimento_entrada_saida_grade (
    id_moventsaidagrade          serial PRIMARY KEY,
    id_cadtamanhocaracteristica  integer
);
CREATE INDEX movimento_entrada_saida_grade_tamanho ON movimento_entrada_saida_grade (id_cadtamanhocaracteristica);
