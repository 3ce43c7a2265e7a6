-- Product groups and sub-groups (status 1 group, 2 sub-group). The code is
-- the text of the digits of every level run together, each level
-- zero-padded, so codes compare as text.
CREATE TABLE grupo (
    codigo          varchar(20) PRIMARY KEY,
    nome            varchar(60),
    empresa         integer,
    status          smallint,
    data_cadastro   timestamp,
    data_alteracao  timestamp
);
