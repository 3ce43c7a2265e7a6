-- The code levels of the product groups of a company (at most one row per
-- company): the length of each level's part of a group code.
CREATE TABLE niveis_codigo_grupo (
    empresa integer PRIMARY KEY,
    nivel1  varchar(10),
    nivel2  varchar(10),
    nivel3  varchar(10)
);
