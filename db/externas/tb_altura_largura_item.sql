-- The height and width a line was cut to, written by the sales program:
-- fk_item is the line's key in the table of its kind tipo_movimento ('S'
-- sale line, 'O' order line, 'C' cancelled line), fk_movimento the sequencia
-- of its document.
CREATE TABLE tb_altura_largura_item (
    fk_item         bigint NOT NULL,
    fk_movimento    integer,
    tipo_movimento  varchar(1),
    quantidade      numeric(19,4),
    altura          numeric(19,4),
    largura         numeric(19,4)
);
CREATE INDEX tb_altura_largura_item_item ON tb_altura_largura_item (fk_item, tipo_movimento);
