-- The controlled products a client's licence covers, one row per product
-- on the licence.
CREATE TABLE tb_cliente_licenca_pf_produtos (
    fk_clientelicencapf       integer NOT NULL,
    fk_tbprodutocontroladopf  integer NOT NULL
);
CREATE INDEX tb_cliente_licenca_pf_produtos_licenca ON tb_cliente_licenca_pf_produtos (fk_clientelicencapf);
