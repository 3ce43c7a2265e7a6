-- The standard histories of the register and general cash, kept by the
-- cash programs: codigo is the movement's codigo_historico (9, 10 and 11
-- sales, 1 and 3 entries, 2 and 4 exits, 8 the transfer of a register
-- closing, 12 a cancellation), nome the text the reports show.
CREATE TABLE historico_padrao (
    codigo integer PRIMARY KEY,
    nome   varchar(60)
);
