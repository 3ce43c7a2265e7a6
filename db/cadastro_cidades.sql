-- The cities of the registrations. codigo_municipio and codigo_pais are the
-- municipality and country codes an electronic invoice carries; fk_pais the
-- country row (tb_pais); inativo 0 is an active city.
CREATE TABLE cadastro_cidades (
    codigo           integer PRIMARY KEY,
    cidade           varchar(60),
    estado           varchar(2),
    cep              varchar(10),
    codigo_municipio integer,
    codigo_pais      integer,
    ddd              smallint,
    distancia        numeric(19,4),
    empresa          integer,
    data_cadastro    timestamp,
    data_alteracao   timestamp,
    inativo          integer NOT NULL DEFAULT 0,
    fk_pais          integer
);
