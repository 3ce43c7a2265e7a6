-- The activities and sub-activities of each client, one row per pair;
-- kept by the outside activity screen.
CREATE TABLE cadastro_atividades_cliente (
    codigo_cliente       integer NOT NULL,
    codigo_atividade     integer,
    codigo_subatividades integer
);
