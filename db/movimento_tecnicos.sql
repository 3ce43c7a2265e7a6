-- The participants of a sale or quote (technicians and other employees who
-- share its commission). originado numbers the groups of a company (the
-- highest + 1 for each new group); ordem is the position in the group;
-- nome_tecnico and perc_comissao_empresa as they were when saved.
CREATE TABLE movimento_tecnicos (
    empresa                integer NOT NULL,
    originado              integer NOT NULL,
    ordem                  smallint,
    cod_produto            varchar(20),
    cod_tecnico            integer,
    nome_tecnico           varchar(120),
    fk_movcaborcamento     integer,
    perc_comissao_empresa  numeric(19,4)
);
CREATE INDEX movimento_tecnicos_venda_idx ON movimento_tecnicos (empresa, fk_movcaborcamento);
CREATE INDEX movimento_tecnicos_originado_idx ON movimento_tecnicos (empresa, originado);
