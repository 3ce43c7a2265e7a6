-- The tax situation of each invoice item (PIS and COFINS CSTs, rates and
-- the PIS, COFINS and IPI bases),
-- written by the invoicing programs with the item; the item is the
-- outgoing, incoming or returned one its key names.
CREATE TABLE movimento_impostos (
    pk_empresa                  integer NOT NULL,
    fk_movnotafiscalsaida       bigint,
    fk_movnotafiscalentrada     bigint,
    fk_movnotafiscaldevolvida   bigint,
    cst_pis                     varchar(3),
    cst_cofins                  varchar(3),
    percentual_pis              numeric(19,4) DEFAULT 0,
    percentual_cofins           numeric(19,4) DEFAULT 0,
    base_calculo_pis            numeric(19,4) DEFAULT 0,
    base_calculo_cofins         numeric(19,4) DEFAULT 0,
    base_calculo_ipi            numeric(19,4) DEFAULT 0
);
CREATE INDEX movimento_impostos_saida ON movimento_impostos (pk_empresa, fk_movnotafiscalsaida);
CREATE INDEX movimento_impostos_entrada ON movimento_impostos (pk_empresa, fk_movnotafiscalentrada);
CREATE INDEX movimento_impostos_devolvida ON movimento_impostos (pk_empresa, fk_movnotafiscaldevolvida);
