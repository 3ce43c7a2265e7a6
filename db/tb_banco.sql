-- The banks (institutions): codigo is the bank's clearing number.
CREATE TABLE tb_banco (
    pk_banco serial PRIMARY KEY,
    codigo   integer NOT NULL,
    nome     varchar(100)
);
