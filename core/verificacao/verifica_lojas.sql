CREATE SCHEMA IF NOT EXISTS verifica_lojas;

-- Whether the current statement may see a row of the ghost store of `tabela`.
-- The fixture's own session (named testsupport) never sees a ghost row, but
-- its deletes of a whole table take the twins with them.
CREATE OR REPLACE FUNCTION verifica_lojas.fantasma(tabela text, apagando boolean DEFAULT false) RETURNS boolean
LANGUAGE plpgsql VOLATILE COST 10000 AS $f$
DECLARE
    q text;
    k text;
BEGIN
    IF current_setting('verifica_lojas.interno', true) = 'on' THEN RETURN true; END IF;
    IF current_setting('application_name') = 'testsupport' THEN RETURN apagando; END IF;
    q := current_query();
    -- The driver sends its savepoints in the same text: the statement is what follows them.
    q := regexp_replace(q, '(RELEASE|SAVEPOINT|ROLLBACK TO) _EXEC_SVP_[0-9a-fx]+;', '', 'gi');
    IF q ~* '^\s*(fetch|move)\M' THEN
        q := q || ' <= ' || coalesce((SELECT string_agg(statement, ' | ') FROM pg_cursors), '');
    END IF;
    k := md5(tabela || q);
    IF current_setting('verifica_lojas.visto', true) = k THEN RETURN true; END IF;
    PERFORM set_config('verifica_lojas.visto', k, true);
    RAISE LOG 'verifica_lojas|%|%|%', current_database(), tabela, regexp_replace(q, '\s+', ' ', 'g');
    RETURN true;
END $f$;

-- The twin's value of a column. Each row gets two twins, in two ghost
-- stores: one written just before the row (`antes`) and one just after it,
-- so that a scan that stops at its first match meets a twin whichever way it
-- goes, through the table or through an index forward or backward (equal
-- index keys lie in the order of the rows in the table). The store is made
-- negative (less 1000 for the twin before), and the keys unique without the
-- store (and the int columns that refer to such keys by name, fk_...) are
-- shifted below zero, each twin by its own amount, so that a join on a key
-- of the whole database never meets a twin and the two twins never hold the
-- same key.
CREATE OR REPLACE FUNCTION verifica_lojas.valor_gemeo(coluna text, tipo text, loja text, seriais text[],
                                                      todas_seriais text[], antes boolean)
RETURNS text LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE
        WHEN coluna = loja THEN format(CASE WHEN antes THEN '-1000 - NEW.%I' ELSE '-NEW.%I' END, coluna)
        WHEN coluna = ANY(seriais)
             OR (tipo IN ('integer', 'bigint')
                 AND ((coluna LIKE 'pk\_%' AND coluna <> 'pk_codigo' AND coluna = ANY(todas_seriais))
                      OR coluna LIKE 'fk\_%'))
            THEN format(CASE WHEN antes THEN '-1000000001 - NEW.%I' ELSE '-1 - NEW.%I' END, coluna)
        ELSE format('NEW.%I', coluna)
    END
$f$;

-- A row of a table that gets twins stored with no store (or store 0) gets
-- none, and hides every statement over it from the watch: the server logs
-- it with the session that stored it (the fixture's is named testsupport).
CREATE OR REPLACE FUNCTION verifica_lojas.sem_loja() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    RAISE LOG 'verifica_lojas_sem_loja|%|%|%|%', current_database(), TG_TABLE_NAME,
        current_setting('application_name'),
        regexp_replace(regexp_replace(current_query(), '(RELEASE|SAVEPOINT|ROLLBACK TO) _EXEC_SVP_[0-9a-fx]+;', '',
                                      'gi'), '\s+', ' ', 'g');
    RETURN NULL;
END $f$;

CREATE OR REPLACE FUNCTION verifica_lojas.instala(excluidas text[])
RETURNS TABLE (tabela text, situacao text) LANGUAGE plpgsql AS $f$
DECLARE
    nomes constant text[] := ARRAY['empresa','fk_empresa','pk_empresa','codigo_empresa','id_empresa'];
    t record;
    loja text;
    seriais text[];
    todas_seriais text[] := ARRAY[]::text[];
    impede text;
    cols text;
    vals text;
    vals_antes text;
    apaga text;
    apaga_antes text;
    a record;
    i record;
    cond text;
    cond_antes text;
BEGIN
    -- No statistics gathered mid-run: once the server has analysed what the
    -- tests wrote, a small table is read whole even as the inner side of a
    -- nested loop, past the watch, where a table without statistics is
    -- looked up by its key. The clones keep the setting.
    FOR t IN SELECT c.relname::text AS nome FROM pg_class c
             WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' LOOP
        EXECUTE format('ALTER TABLE public.%I SET (autovacuum_enabled = false)', t.nome);
    END LOOP;
    -- The serial keys unique without the store, over every table that gets twins.
    CREATE TEMP TABLE IF NOT EXISTS vl_tabelas (nome text PRIMARY KEY, loja text, seriais text[], impede text)
        ON COMMIT DROP;
    FOR t IN SELECT c.oid, c.relname::text AS nome FROM pg_class c
             WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' ORDER BY c.relname LOOP
        SELECT x.n INTO loja FROM unnest(nomes) WITH ORDINALITY x(n, o)
            JOIN pg_attribute at ON at.attrelid = t.oid AND at.attname = x.n AND NOT at.attisdropped
            ORDER BY x.o LIMIT 1;
        CONTINUE WHEN loja IS NULL;
        IF t.nome = ANY(excluidas) THEN
            tabela := t.nome; situacao := 'compartilhada'; RETURN NEXT; CONTINUE;
        END IF;
        seriais := ARRAY[]::text[];
        impede := NULL;
        FOR i IN SELECT ix.indkey, ix.indexprs IS NOT NULL AS expr, ix.indexrelid FROM pg_index ix
                 WHERE ix.indrelid = t.oid AND ix.indisunique LOOP
            IF i.expr THEN impede := pg_get_indexdef(i.indexrelid); EXIT; END IF;
            CONTINUE WHEN EXISTS (SELECT 1 FROM pg_attribute at WHERE at.attrelid = t.oid
                                  AND at.attnum = ANY(i.indkey) AND at.attname = loja);
            IF array_length(i.indkey, 1) = 1 AND EXISTS (
                   SELECT 1 FROM pg_attribute at LEFT JOIN pg_attrdef d ON d.adrelid = at.attrelid AND d.adnum = at.attnum
                   WHERE at.attrelid = t.oid AND at.attnum = i.indkey[0]
                     AND at.atttypid IN ('int4'::regtype, 'int8'::regtype)
                     AND (pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%' OR at.attname LIKE 'pk\_%'
                          OR at.attname LIKE 'id\_%')) THEN
                seriais := seriais || (SELECT at.attname::text FROM pg_attribute at
                                       WHERE at.attrelid = t.oid AND at.attnum = i.indkey[0]);
            ELSE
                impede := pg_get_indexdef(i.indexrelid); EXIT;
            END IF;
        END LOOP;
        INSERT INTO vl_tabelas VALUES (t.nome, loja, seriais, impede);
        IF impede IS NULL THEN todas_seriais := todas_seriais || seriais; END IF;
    END LOOP;

    FOR t IN SELECT v.*, ('public.' || quote_ident(v.nome))::regclass AS oid FROM vl_tabelas v ORDER BY v.nome LOOP
        IF t.impede IS NOT NULL THEN
            tabela := t.nome; situacao := 'sem gêmea: ' || t.impede; RETURN NEXT; CONTINUE;
        END IF;
        cols := ''; vals_antes := ''; vals := '';
        FOR a IN SELECT at.attname::text AS n, format_type(at.atttypid, at.atttypmod) AS tipo FROM pg_attribute at
                 WHERE at.attrelid = t.oid AND at.attnum > 0 AND NOT at.attisdropped AND at.attgenerated = ''
                 ORDER BY at.attnum LOOP
            cols := cols || CASE WHEN cols = '' THEN '' ELSE ', ' END || quote_ident(a.n);
            vals_antes := vals_antes || CASE WHEN vals_antes = '' THEN '' ELSE ', ' END ||
                verifica_lojas.valor_gemeo(a.n, a.tipo, t.loja, t.seriais, todas_seriais, true);
            vals := vals || CASE WHEN vals = '' THEN '' ELSE ', ' END ||
                verifica_lojas.valor_gemeo(a.n, a.tipo, t.loja, t.seriais, todas_seriais, false);
        END LOOP;
        -- The twins of a row written again replace the older twins that hold
        -- its keys: each step clears its own ghost store's.
        apaga_antes := ''; apaga := '';
        FOR i IN SELECT ix.indkey FROM pg_index ix WHERE ix.indrelid = t.oid AND ix.indisunique LOOP
            SELECT string_agg(format('%I IS NOT DISTINCT FROM ', at.attname) ||
                              verifica_lojas.valor_gemeo(at.attname, format_type(at.atttypid, at.atttypmod), t.loja,
                                                         t.seriais, todas_seriais, true), ' AND '),
                   string_agg(format('%I IS NOT DISTINCT FROM ', at.attname) ||
                              verifica_lojas.valor_gemeo(at.attname, format_type(at.atttypid, at.atttypmod), t.loja,
                                                         t.seriais, todas_seriais, false), ' AND ')
                INTO cond_antes, cond FROM pg_attribute at WHERE at.attrelid = t.oid AND at.attnum = ANY(i.indkey);
            apaga_antes := apaga_antes || format('DELETE FROM public.%I WHERE %s; ', t.nome, cond_antes);
            apaga := apaga || format('DELETE FROM public.%I WHERE %s; ', t.nome, cond);
        END LOOP;
        -- One function for both steps: before the row goes in it writes the
        -- twin before (and gives the row back), after it the twin after.
        EXECUTE format($g$
            CREATE OR REPLACE FUNCTION verifica_lojas.%I() RETURNS trigger LANGUAGE plpgsql AS $b$
            BEGIN
                IF current_setting('verifica_lojas.interno', true) = 'on' THEN RETURN NEW; END IF;
                PERFORM set_config('verifica_lojas.interno', 'on', true);
                BEGIN
                    IF TG_WHEN = 'BEFORE' THEN
                        %s
                        INSERT INTO public.%I (%s) VALUES (%s);
                    ELSE
                        %s
                        INSERT INTO public.%I (%s) VALUES (%s);
                    END IF;
                EXCEPTION WHEN others THEN
                    RAISE LOG 'verifica_lojas_falha|%%|%%|%%', current_database(), %L, SQLERRM;
                END;
                PERFORM set_config('verifica_lojas.interno', 'off', true);
                RETURN NEW;
            END $b$;
            CREATE TRIGGER verifica_lojas_gemea_antes BEFORE INSERT ON public.%I FOR EACH ROW
                WHEN (NEW.%I > 0) EXECUTE FUNCTION verifica_lojas.%I();
            CREATE TRIGGER verifica_lojas_gemea AFTER INSERT ON public.%I FOR EACH ROW
                WHEN (NEW.%I > 0) EXECUTE FUNCTION verifica_lojas.%I();
            CREATE TRIGGER verifica_lojas_sem_loja AFTER INSERT ON public.%I FOR EACH ROW
                WHEN (NEW.%I IS NULL OR NEW.%I = 0) EXECUTE FUNCTION verifica_lojas.sem_loja();
            ALTER TABLE public.%I ENABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY;
            CREATE POLICY verifica_lojas_ver ON public.%I FOR SELECT
                USING (%I IS NULL OR %I >= 0 OR verifica_lojas.fantasma(%L));
            CREATE POLICY verifica_lojas_mudar ON public.%I FOR UPDATE
                USING (%I IS NULL OR %I >= 0 OR verifica_lojas.fantasma(%L)) WITH CHECK (true);
            CREATE POLICY verifica_lojas_apagar ON public.%I FOR DELETE
                USING (%I IS NULL OR %I >= 0 OR verifica_lojas.fantasma(%L, true));
            CREATE POLICY verifica_lojas_inserir ON public.%I FOR INSERT WITH CHECK (true);
            $g$, 'gemea_' || t.nome, apaga_antes, t.nome, cols, vals_antes, apaga, t.nome, cols, vals, t.nome,
            t.nome, t.loja, 'gemea_' || t.nome,
            t.nome, t.loja, 'gemea_' || t.nome,
            t.nome, t.loja, t.loja,
            t.nome,
            t.nome, t.loja, t.loja, t.nome,
            t.nome, t.loja, t.loja, t.nome,
            t.nome, t.loja, t.loja, t.nome,
            t.nome);
        tabela := t.nome;
        situacao := 'gêmea' || CASE WHEN cardinality(t.seriais) > 0 THEN ' (chave ' || array_to_string(t.seriais, ', ') || ' deslocada)' ELSE '' END;
        RETURN NEXT;
    END LOOP;
END $f$;
