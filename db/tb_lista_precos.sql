-- The price lists of the stores; pk_lista_precos is given by the caller.
-- List 1 holds the fixed promotions that apply whatever list a sale uses.
CREATE TABLE tb_lista_precos (
    nom_lista_precos varchar(60),
    des_observacao   text,
    pk_lista_precos  integer PRIMARY KEY
);
