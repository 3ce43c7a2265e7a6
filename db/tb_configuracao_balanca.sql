-- How a weighing scale is connected to a workstation: description, model
-- code, serial port and rate in bits per second. The key comes from the
-- database on insert.
CREATE TABLE tb_configuracao_balanca (
    pk_configuracao_balanca  serial PRIMARY KEY,
    descricao                varchar(60),
    modelo                   integer,
    porta                    varchar(20),
    taxabps                  integer
);
