-- The titles marked in the sellers' settlement, kept by the settlement
-- program of the store: one row per marked title, found again by its order
-- number, issue date, bill number and seller. The receivables mass change
-- lists only these titles when asked to.
CREATE TABLE acerto_vendedores (
    numero_pedido        varchar(20),
    data_de_emissao      timestamp,
    numero_da_duplicata  varchar(30),
    vendedor             integer
);
CREATE INDEX acerto_vendedores_titulo ON acerto_vendedores (numero_da_duplicata, vendedor);
