-- One row per manual change of a stock-address balance (goods put on,
-- taken off or moved): the signed change. The key is given by the database
-- and read back from the insert itself.
CREATE TABLE tb_acerto_endereco_estoque (
    pk_acerto_endereco_estoque  serial PRIMARY KEY,
    data_hora                   timestamp,
    fk_empresa                  integer,
    fk_produto                  varchar(20),
    fk_endereco_estoque         integer,
    quantidade                  double precision
);
