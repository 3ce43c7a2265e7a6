-- The electronic invoices, written by the invoice transmission program;
-- the back office only reads them. The headers of the fiscal documents
-- point here by id_nfe; num_nfe is the invoice's access key.
CREATE TABLE movimento_nfe (
    id_nfe   bigint PRIMARY KEY,
    num_nfe  varchar(60)
);
