-- Bar-code layouts (a scale's label code, for instance): the kind of code
-- and the identifying digits that tell the layout apart.
CREATE TABLE config_codigo_barras (
    codigo          smallint PRIMARY KEY,
    descricao       varchar(60),
    codigo_tipo     smallint,
    identificadores varchar(20)
);
