-- The "contains" searches of the client lookup compare the names in
-- capitals (maiusculas, 00_maiusculas.sql): trigram indexes on that form
-- serve them as the ones on the names themselves served ILIKE. Added here
-- so that store databases created before them get them too.
CREATE INDEX IF NOT EXISTS cliente_razao_social_maiusculas_trgm ON cliente USING gin (maiusculas(razao_social) gin_trgm_ops);
CREATE INDEX IF NOT EXISTS cliente_nome_fantasia_maiusculas_trgm ON cliente USING gin (maiusculas(nome_fantasia) gin_trgm_ops);
