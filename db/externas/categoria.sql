-- The e-commerce categories, kept by the e-commerce integration: codigopai
-- the parent category (Null at the top); status as the integration writes it.
CREATE TABLE categoria (
    codigo     integer PRIMARY KEY,
    nome       varchar(100),
    status     varchar(10),
    codigopai  integer
);
