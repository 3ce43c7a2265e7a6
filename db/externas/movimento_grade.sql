-- One size of a grade (movg_cadg_id), with its size text.
CREATE TABLE movimento_grade (
    codigo        integer PRIMARY KEY,
    movg_tamanho  varchar(20),
    movg_cadg_id  integer
);
