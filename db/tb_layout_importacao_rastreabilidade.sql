-- The layouts of the traceability files suppliers send, one per layout
-- (a supplier is expected to have one). tipo_arquivo: 0 delimited, 1 fixed
-- width, 2 mixed; separador the field separator of delimited lines;
-- tamanho_linha_valida the length of a valid line.
CREATE TABLE tb_layout_importacao_rastreabilidade (
    pk_layout_rastreabilidade  integer PRIMARY KEY,
    fk_fornecedor              integer,
    tipo_arquivo               smallint,
    separador                  varchar(5),
    tamanho_linha_valida       integer
);
