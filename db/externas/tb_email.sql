-- E-mail addresses kept by the outside e-mail screen; the supplier and
-- client mappers list them. tipo_email: 1 personal, 2 commercial, 3
-- financial, 4 other, 5 NF-e, 6 collection, 7 bank slips. recebe_documentos
-- '1' marks an address that receives the documents sent to its owner
-- (purchase orders); descricao names the address.
CREATE TABLE tb_email (
    pk_email   serial PRIMARY KEY,
    email      varchar(200),
    descricao  varchar(100),
    tipo_email integer,
    recebe_documentos varchar(1) DEFAULT '0'
);
