-- The daily cash book of the registers ("caixa diário"): money in or out of
-- one register during one register opening (fk_aberturacaixa).
-- numero_identificador comes from the sequence below (the store's key
-- prefix in front when the store replicates); numero_do_movimento is the
-- movement the entry belongs to, the entry's own number when it has none.
-- caixa_fechado: 'A' open, 'F' closed.
CREATE SEQUENCE movimento_caixa_numero_identificador_seq;

CREATE TABLE movimento_caixa (
    empresa                  integer NOT NULL,
    data                     date NOT NULL,
    numero_identificador     integer NOT NULL,
    caixa                    integer,
    codigo_responsavel       integer,
    numero_do_movimento      integer,
    numero_da_conta          varchar(30),
    numero_da_conta_reduzida integer,
    digito_da_conta          varchar(2),
    credito_ou_debito        varchar(1),
    valor                    numeric(19,4),
    especie                  integer,
    codigo_historico         integer,
    complemento_historico    varchar(100),
    data_de_emissao          date,
    data_do_vencimento       date,
    data_movimentacao        date,
    codigo_do_cliente        integer,
    nome_do_cliente          varchar(100),
    codigo_emitido           integer,
    nome_emitido             varchar(100),
    tipo_documento           integer,
    forma_contas             integer,
    numero_da_duplicata      varchar(30),
    valor_do_vencimento      numeric(19,4),
    saldo                    numeric(19,4),
    tipo_de_lancamento       integer,
    tipo_conta               varchar(1),
    serie_nota               varchar(5),
    caixa_fechado            varchar(1),
    observacoes              text,
    relacao_pagar_receber    integer,
    fk_aberturacaixa         integer,
    centro_custo             integer,
    PRIMARY KEY (empresa, data, numero_identificador)
);
ALTER SEQUENCE movimento_caixa_numero_identificador_seq OWNED BY movimento_caixa.numero_identificador;
CREATE INDEX movimento_caixa_abertura ON movimento_caixa (fk_aberturacaixa, numero_do_movimento);
