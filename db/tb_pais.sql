-- The countries; codigo_bacen is the central bank's country code.
CREATE TABLE tb_pais (
    pk_pais      integer PRIMARY KEY,
    nome_pais    varchar(60),
    codigo_bacen integer
);
