-- The client activities (branches of business); kept by the outside
-- activity screen. The client listing joins it so that its condition can
-- test a client's activity.
CREATE TABLE cadastro_atividades (
    codigo    integer PRIMARY KEY,
    descricao varchar(100)
);
