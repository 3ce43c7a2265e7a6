-- Each company numbers the reduced codes of its accounts itself: two
-- companies may both have a 7, one company never two. Replaces the
-- uniqueness over the whole chart that plano_conta.sql declared.
ALTER TABLE plano_conta DROP CONSTRAINT IF EXISTS plano_conta_conta_reduzida_key;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'plano_conta_empresa_conta_reduzida_key') THEN
        ALTER TABLE plano_conta ADD CONSTRAINT plano_conta_empresa_conta_reduzida_key
            UNIQUE NULLS NOT DISTINCT (empresa, conta_reduzida);
    END IF;
END $$;
