-- One colour x size of a characteristic record; inativo 1 leaves it out.
CREATE TABLE cadastro_tamanhocaracteristica (
    id_cadtamanhocaracteristica  integer PRIMARY KEY,
    codigo_caract                integer,
    codigo_tamanho               integer,
    codigo_cores                 integer,
    inativo                      smallint DEFAULT 0
);
