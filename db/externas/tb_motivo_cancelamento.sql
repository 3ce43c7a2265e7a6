-- The reason typed when an order is cancelled, written by the sales
-- program; fk_cancelamento is the order's sequencia.
CREATE TABLE tb_motivo_cancelamento (
    fk_cancelamento  integer NOT NULL,
    descricao        text
);
CREATE INDEX tb_motivo_cancelamento_seq ON tb_motivo_cancelamento (fk_cancelamento);
