-- Audit rows: who changed what, when and on which screen.
CREATE TABLE log_senhas (
    data           date,
    hora           varchar(20),
    codigo_usuario integer,
    nome_usuario   varchar(100),
    historico      text,
    tela           varchar(200),
    observacoes    text,
    outros         varchar(20)
);
CREATE INDEX log_senhas_usuario_idx ON log_senhas (codigo_usuario);
CREATE INDEX log_senhas_data_idx ON log_senhas (data);
