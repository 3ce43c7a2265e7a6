-- Which e-mail addresses (tb_email) belong to which supplier; written by the
-- outside e-mail screen.
CREATE TABLE tb_email_fornecedor (
    fk_fornecedor integer NOT NULL,
    fk_email      integer NOT NULL
);
