-- Service-order headers, written by the service program (provisional: the
-- columns the stock processing reads). status 'EA' is an order in progress.
CREATE TABLE movimento_cabecalho_servicos (
    empresa         integer NOT NULL,
    numero_servico  integer NOT NULL,
    status          varchar(2),
    data_abertura   date,
    PRIMARY KEY (empresa, numero_servico)
);
