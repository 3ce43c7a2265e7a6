-- The states' technical-responsible security codes (CSRT), one row per
-- state, kept by the fiscal programs (provisional: the columns the
-- fiscal-document configuration reads).
CREATE TABLE tb_csrt_sefaz (
    codigo_uf   smallint PRIMARY KEY,
    id_csrt     smallint,
    csrt_sefaz  varchar(100)
);
