-- Consignment orders, written by the consignment program (provisional: the
-- columns the consignment check reads). status 'B' leaves the order out of
-- the balance.
CREATE TABLE movimento_cabecalho_consignacao (
    id_pedido  integer PRIMARY KEY,
    status     varchar(1)
);
