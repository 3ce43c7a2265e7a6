-- The link of an accounting entry to the movement it came from (no row for
-- a manual entry): tipo_movimento names the kind and the one origin column
-- that holds its number ('E' sequencia_entrada, 'S' sequencia_saida, 'DV'
-- sequencia_devolucao, 'C' sequencia_cancelamento, 'CD'
-- identificador_caixa_diario, 'CG' identificador_caixa_geral, 'SV' fk_nfse,
-- 'INV' fk_inventario); the other origin columns stay Null.
CREATE TABLE tb_movimento_fiscal_movimento_contabil (
    fk_movimento_contabil       integer NOT NULL,
    empresa                     integer,
    tipo_movimento              varchar(5),
    sequencia_entrada           integer,
    sequencia_saida             integer,
    sequencia_devolucao         integer,
    sequencia_cancelamento      integer,
    identificador_caixa_diario  integer,
    identificador_caixa_geral   integer,
    fk_nfse                     integer,
    fk_inventario               integer
);
CREATE INDEX tb_movimento_fiscal_movimento_contabil_mov_idx ON tb_movimento_fiscal_movimento_contabil (fk_movimento_contabil);
CREATE INDEX tb_movimento_fiscal_movimento_contabil_inv_idx ON tb_movimento_fiscal_movimento_contabil (fk_inventario, tipo_movimento);
CREATE INDEX tb_movimento_fiscal_movimento_contabil_cd_idx ON tb_movimento_fiscal_movimento_contabil (identificador_caixa_diario, tipo_movimento);
CREATE INDEX tb_movimento_fiscal_movimento_contabil_cg_idx ON tb_movimento_fiscal_movimento_contabil (identificador_caixa_geral, tipo_movimento);
