-- The electronic-funds-transfer manager programs installed for the store:
-- the program's main folder and its executable. The key is given by the
-- database.
CREATE TABLE tb_gerenciador_tef (
    pk_gerenciadortef            serial PRIMARY KEY,
    descricao                    varchar(100),
    endereco_pasta_principal     varchar(255),
    nome_executavel_gerenciador  varchar(255),
    cnpj                         varchar(20)
);
