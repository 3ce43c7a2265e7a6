-- Registrations closed for inserts in this store (a listed name may only be
-- inserted at the store that owns it). Maintained as part of the store's
-- replication set-up, outside the system.
CREATE TABLE replicacao_libera_cadastro (
    nome varchar(100) PRIMARY KEY
);
