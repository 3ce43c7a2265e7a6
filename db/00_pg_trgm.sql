-- Trigram matching: the indexes that serve "contains" searches (ILIKE
-- '%...%') on names.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
