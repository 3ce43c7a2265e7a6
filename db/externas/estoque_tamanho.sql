-- The stock of one colour x size per company.
CREATE TABLE estoque_tamanho (
    id_cadtamanhocaracteristica  integer NOT NULL,
    empresa                      integer NOT NULL,
    quantidade                   numeric(19,4) DEFAULT 0,
    PRIMARY KEY (id_cadtamanhocaracteristica, empresa)
);
