-- The general cash book (the treasury, "caixa geral"): money that leaves
-- the registers or moves between bearers (codigo_banco). numero_identificador
-- comes from the sequence below (the store's key prefix in front when the
-- store replicates); numero_do_movimento is shared by the rows of one
-- movement (a payment, its discount and interest rows). conciliado: 'S'
-- reconciled, 'N' not; serie_nota 'PO' rows are left out of bearer balances.
CREATE SEQUENCE movimento_caixa_geral_numero_identificador_seq;

CREATE TABLE movimento_caixa_geral (
    codigo_empresa           integer NOT NULL,
    nome_empresa             varchar(100),
    numero_identificador     integer NOT NULL,
    data                     date,
    caixa                    integer,
    codigo_banco             integer,
    nome_banco               varchar(60),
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
    observacoes              text,
    seq_carteira             integer,
    conta_partida            integer,
    nome_conta_partida       varchar(100),
    conciliado               varchar(1),
    centro_custo             integer,
    tipo_definicao_pessoa    smallint,
    PRIMARY KEY (codigo_empresa, numero_identificador)
);
ALTER SEQUENCE movimento_caixa_geral_numero_identificador_seq OWNED BY movimento_caixa_geral.numero_identificador;
CREATE INDEX movimento_caixa_geral_data ON movimento_caixa_geral (codigo_empresa, data);
CREATE INDEX movimento_caixa_geral_banco ON movimento_caixa_geral (codigo_banco, data);
