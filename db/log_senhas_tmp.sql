-- Supervisor authorizations asked from one workstation and released at
-- another: the dialog files a request (status 'A'), the releasing side sets
-- status 'L', and the dialog copies the released request into log_senhas
-- and deletes it. codigo is one more than the highest request; the key
-- keeps two workstations from sharing a number.
CREATE TABLE log_senhas_tmp (
    codigo          integer PRIMARY KEY,
    data            date,
    hora            varchar(20),
    codigo_usuario  integer,
    nome_usuario    varchar(100),
    historico       text,
    tela            varchar(200),
    observacoes     text,
    outros          varchar(20),
    status          varchar(1),
    vista_prazo     varchar(10),
    total_desconto  numeric(19,7),
    liberacao       varchar(100),
    codigo_vendedor integer
);
