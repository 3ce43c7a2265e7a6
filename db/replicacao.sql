-- Every change made through the persistence manager while the store
-- replicates: the SQL text exactly as it ran. Read by the process outside
-- the system that carries changes between stores (rows with status 'A').
CREATE TABLE replicacao (
    codigo    bigserial PRIMARY KEY,
    empresa   integer NOT NULL,
    descricao text NOT NULL,
    status    char(1) NOT NULL DEFAULT 'A',
    time      timestamp NOT NULL DEFAULT LOCALTIMESTAMP
);
CREATE INDEX replicacao_status_idx ON replicacao (status, codigo);
