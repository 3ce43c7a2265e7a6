-- Changes to registrations (clients, products, ...) to be carried to the
-- other stores, and the row that remaps the company column of an insert.
CREATE TABLE replicacao_cadastros (
    codigo    bigserial PRIMARY KEY,
    empresa   integer NOT NULL,
    descricao text NOT NULL,
    status    char(1) NOT NULL DEFAULT 'A',
    tempo     timestamp NOT NULL DEFAULT LOCALTIMESTAMP
);
CREATE INDEX replicacao_cadastros_status_idx ON replicacao_cadastros (status, codigo);
