-- One movement of a traceability record (tb_rastreabilidade) with the
-- quantity it moved; the document it belongs to is in
-- tb_rastreabilidade_movimento_documento.
CREATE TABLE tb_rastreabilidade_movimento (
    pk_rastreabilidade_movimento  integer PRIMARY KEY,
    fk_rastreabilidade            integer NOT NULL,
    quantidade                    numeric(19,4) DEFAULT 0
);
CREATE INDEX tb_rastreabilidade_movimento_rastreabilidade ON tb_rastreabilidade_movimento (fk_rastreabilidade);
