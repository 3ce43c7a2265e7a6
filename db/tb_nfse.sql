-- Service invoices (NFS-e) prepared for the transmitting component: the
-- header of one invoice, its key the system's RPS number. status_rps 0 is
-- not yet transmitted, 1 transmitted. fk_empresa is the provider company,
-- fk_cliente the taker, fk_transportadora 0 when there is no carrier. The
-- rows of an invoice carry no replication rows.
CREATE TABLE tb_nfse (
    pk_nfse                  serial PRIMARY KEY,
    rps_numero               integer,
    rps_serie                varchar(10),
    rps_tipo                 smallint,
    data_emissao             date,
    data_competencia         date,
    local_prestacao_servico  smallint,
    natureza_operacao        integer,
    operacao_tributacao      varchar(10),
    numero_processo          varchar(30),
    status_rps               smallint NOT NULL DEFAULT 0,
    codigo_verificacao_rps   varchar(50),
    fk_empresa               integer,
    fk_cliente               integer,
    fk_transportadora        integer,
    placa_veiculo            varchar(10),
    tipo_frete               smallint
);
CREATE INDEX tb_nfse_cliente ON tb_nfse (fk_cliente);
