-- The e-mail addresses (tb_email) of a client, kept by the outside e-mail
-- screen (provisional: the columns the service-invoice mail reads).
CREATE TABLE tb_email_cliente (
    fk_email    integer NOT NULL,
    fk_cliente  integer NOT NULL,
    PRIMARY KEY (fk_email, fk_cliente)
);
