-- Quote and sale-order headers, written by the sales program (provisional:
-- the columns the stock processing reads). status 'R', 'V' and 'ES' are
-- open quotes and orders that hold their goods.
CREATE TABLE movimento_cabecalho_orcamento (
    numero_pedido  integer PRIMARY KEY,
    empresa        integer,
    status         varchar(2)
);
