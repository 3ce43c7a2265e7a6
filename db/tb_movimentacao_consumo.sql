-- Internal consumption movements of a store (goods taken out of stock for
-- the store's own use), one row per movement; the key is the highest + 1.
CREATE TABLE tb_movimentacao_consumo (
    pk_movimentacaoconsumo  integer PRIMARY KEY,
    data_emissao            date,
    fk_usuario              integer,
    fk_empresa              integer NOT NULL,
    observacao              text
);
CREATE INDEX tb_movimentacao_consumo_empresa_data_idx ON tb_movimentacao_consumo (fk_empresa, data_emissao);
