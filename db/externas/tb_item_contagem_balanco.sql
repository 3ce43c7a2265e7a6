-- What each counting found of a count item; selecionado marks the counting
-- chosen for the item (provisional: the columns the count screens read).
CREATE TABLE tb_item_contagem_balanco (
    fk_empresa           integer NOT NULL,
    fk_itembalanco       integer NOT NULL,
    fk_contagembalanco   integer NOT NULL,
    qtde_contagem_total  numeric(19,4) DEFAULT 0,
    selecionado          boolean NOT NULL DEFAULT false
);
CREATE INDEX tb_item_contagem_balanco_item_idx ON tb_item_contagem_balanco (fk_empresa, fk_itembalanco);
