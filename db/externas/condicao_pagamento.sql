-- The payment conditions, kept by the point-of-sale and invoicing programs
-- of the store; the back office only reads them. vista_prazo is the code
-- of the billing form (forma_faturamento) the condition belongs to;
-- inativo 0 is a condition still offered.
CREATE TABLE condicao_pagamento (
    codigo       integer PRIMARY KEY,
    descricao    varchar(60),
    empresa      integer,
    vista_prazo  integer,
    inativo      integer NOT NULL DEFAULT 0
);
