-- A text in capitals, its accented letters too, whatever the database's
-- ctype: upper() alone folds only ASCII under the "C" ctype. The searches
-- that fold case compare maiusculas(column) with the typed text put in
-- capitals by the program; accents still count.
CREATE OR REPLACE FUNCTION maiusculas(texto text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE STRICT
    AS $$ SELECT upper(translate(texto, 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ')) $$;
