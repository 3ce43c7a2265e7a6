-- The production stages, registered by the production program.
CREATE TABLE cadastro_etapas (
    codigo       varchar(20) PRIMARY KEY,
    descricao    varchar(100),
    observacoes  text
);
