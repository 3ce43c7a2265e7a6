-- An authorization the store received for a range of seal numbers
-- (numero_inicial to numero_final); its seals are in tb_lacre. The key is
-- the highest + 1, taken under the save's lock.
CREATE TABLE tb_autorizacao_lacre (
    pk_autorizacao      integer PRIMARY KEY,
    codigo_autorizacao  varchar(50),
    data_cadastro       date,
    quantidade          numeric(19,4),
    numero_inicial      integer,
    numero_final        integer
);
