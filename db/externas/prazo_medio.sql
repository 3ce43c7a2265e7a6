-- The installment plans of the payment terms offered on quotes and orders,
-- kept by the sales program: one row per installment of the term codigo
-- (movimento_cabecalho_orcamento.codigo_prazo_medio), with its due date and
-- amount.
CREATE TABLE prazo_medio (
    codigo         integer NOT NULL,
    vencimento     date,
    valor_parcela  numeric(19,4) DEFAULT 0
);
CREATE INDEX prazo_medio_codigo ON prazo_medio (codigo);
