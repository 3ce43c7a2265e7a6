-- The additional parameters of a client: at most one row per client (the
-- client mapper replaces it whole). mostrar_un_principal_nota: the client's
-- invoices show the product's main unit.
CREATE TABLE cliente_parametros (
    fk_cliente                integer PRIMARY KEY,
    mostrar_un_principal_nota boolean NOT NULL DEFAULT false
);
