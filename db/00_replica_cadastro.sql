-- Starts the registration replication towards a receiving store. The
-- system calls it with seven texts: the database user and password, the
-- receiving store's server address and port, its database name, the
-- sending store and the receiving company's code. The carrying itself
-- (reading replicacao_cadastros and replaying it at the receiver) is done
-- by the replication process outside the system; here the call is checked
-- and answered with the number of registration rows waiting to be carried.
-- The password is never stored or echoed.
CREATE FUNCTION replica_cadastro(usuario text, senha text, numero_ip text, porta text,
                                 base_destino text, loja_origem text, empresa_destino text)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    pendentes integer;
BEGIN
    IF coalesce(trim(numero_ip), '') = '' OR coalesce(trim(base_destino), '') = '' THEN
        RAISE EXCEPTION 'replica_cadastro: endereço ou base de destino não informados';
    END IF;
    IF porta !~ '^[0-9]+$' THEN
        RAISE EXCEPTION 'replica_cadastro: porta inválida: %', porta;
    END IF;
    SELECT count(*) INTO pendentes FROM replicacao_cadastros WHERE status = 'A';
    RAISE NOTICE 'replica_cadastro: % registro(s) pendente(s) para % em %:% (loja de origem %, empresa %)',
        pendentes, base_destino, numero_ip, porta, loja_origem, empresa_destino;
    RETURN pendentes;
END;
$$;
