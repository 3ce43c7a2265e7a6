-- Types of the custom client groups.
CREATE TABLE tb_grupo_personalizado_tipo (
    pk_grupo_personalizado_tipo    integer PRIMARY KEY,
    nome_tipo_grupo_personalizado  varchar(100)
);
