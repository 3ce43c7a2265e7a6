-- The carriers, one row per carrier. cgc is the CNPJ of a company, CPF the
-- document of a person; antt is the carrier's ANTT registration.
CREATE TABLE transportadora (
    codigo             integer PRIMARY KEY,
    empresa            integer,
    nome               varchar(100),
    fantasia           varchar(100),
    inscricao_estadual varchar(20),
    endereco           varchar(100),
    bairro             varchar(60),
    codigo_cidade      integer,
    cidade             varchar(60),
    uf                 varchar(2),
    cep                varchar(10),
    postal             varchar(20),
    cgc                varchar(20),
    cpf                varchar(20),
    identidade         varchar(20),
    orgao_emissao      varchar(20),
    pessoa             smallint,
    telefone           varchar(20),
    fax                varchar(20),
    e_mail             varchar(100),
    ponto_referencia   varchar(100),
    conta_contabil     varchar(30),
    antt               varchar(20),
    inativo            integer NOT NULL DEFAULT 0
);
