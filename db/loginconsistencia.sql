-- Error log: one row per unexpected failure reported to the user. The date
-- is kept as the text "mm/dd/yyyy hh:mm:ss" the error handler writes.
CREATE TABLE loginconsistencia (
    logi_codigo    bigserial PRIMARY KEY,
    logi_empresa   integer,
    logi_numerro   integer,
    logi_origem    text,
    logi_usrcad    varchar(20),
    logi_datacad   varchar(19),
    logi_descr     text,
    logi_atividade text,
    logi_objeto    text,
    logi_nomepc    varchar(255),
    logi_sistemaop varchar(255)
);
