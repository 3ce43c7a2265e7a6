-- The dates of a company's routine checks, one per company and kind
-- (tipo_atualizacao: 2 stock, 3 backup, 4 whole movement, 5 automatic
-- collection mailing).
CREATE TABLE tb_data_atualizacao (
    fk_empresa       integer NOT NULL,
    tipo_atualizacao integer NOT NULL,
    data             timestamp,
    PRIMARY KEY (fk_empresa, tipo_atualizacao)
);
