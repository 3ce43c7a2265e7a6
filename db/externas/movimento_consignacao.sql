-- Consignment lines, written by the consignment program (provisional: the
-- columns the consignment check reads): status 'T' and 'O' shipped, 'E'
-- returned; seq_venda names the outgoing invoice, seq_devolucao the
-- returned one; quantidade and valor_total are what the balance sums.
CREATE TABLE movimento_consignacao (
    id_pedido      integer NOT NULL,
    cod_produto    varchar(20) NOT NULL,
    status         varchar(1),
    seq_venda      integer,
    seq_devolucao  integer,
    quantidade     numeric(19,4) DEFAULT 0,
    valor_total    numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_consignacao_produto_idx ON movimento_consignacao (cod_produto, id_pedido);
