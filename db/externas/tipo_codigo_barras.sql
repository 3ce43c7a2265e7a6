-- The kinds of bar code a layout may be of: description and number of digits.
CREATE TABLE tipo_codigo_barras (
    codigo         smallint PRIMARY KEY,
    descricao      varchar(60),
    numero_digitos varchar(5)
);
