-- Service-order lines, written by the service program (provisional: the
-- columns the stock processing reads). opcao 'P' a product line, 'S' a
-- service; status 'EA' in progress.
CREATE TABLE movimento_ordem_servicos (
    empresa         integer NOT NULL,
    numero_servico  integer NOT NULL,
    cod_item        varchar(20),
    quantidade      numeric(19,4) DEFAULT 0,
    status          varchar(2),
    opcao           varchar(1)
);
CREATE INDEX movimento_ordem_servicos_idx ON movimento_ordem_servicos (empresa, numero_servico);
