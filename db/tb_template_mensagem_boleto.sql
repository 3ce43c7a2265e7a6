-- The lines printed on the bank payment forms of the default service
-- invoice template, one row per line, always replaced whole; sequencia
-- keeps the lines in the order they were given.
CREATE TABLE tb_template_mensagem_boleto (
    sequencia  serial PRIMARY KEY,
    mensagem   varchar(255)
);
