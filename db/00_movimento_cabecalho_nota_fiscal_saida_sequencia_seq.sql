-- The one series of the outgoing invoice headers, shared by the returned
-- invoice headers (both draw their numbers from it).
CREATE SEQUENCE movimento_cabecalho_nota_fiscal_saida_sequencia_seq;
