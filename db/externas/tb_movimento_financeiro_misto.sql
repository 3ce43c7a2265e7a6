-- The titles of one mixed-payment batch (fk_lancfinmisto) and the card
-- terminal (fk_pos) it went through: a receivable (fk_contasareceber) or a
-- payable (fk_contasapagar) of a store. Written by the point of sale; a
-- title may have more than one row.
CREATE TABLE tb_movimento_financeiro_misto (
    fk_empresa        integer NOT NULL,
    fk_lancfinmisto   integer,
    fk_contasareceber integer,
    fk_contasapagar   integer,
    fk_pos            integer
);
