-- The screen rights of the users, one row per right: the user holds the
-- right named nome of system sistema in company empresa. Written by the
-- rights screen of the host, outside the system.
CREATE TABLE menu (
    empresa integer,
    usuario integer,
    nome    varchar(100),
    sistema smallint
);
CREATE INDEX menu_usuario_idx ON menu (usuario, sistema);
