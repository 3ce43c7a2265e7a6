-- The colours x sizes of a characteristic record, as the stock by grid
-- reaches them from a product (each of its sizes and each size's stock):
-- without it every product and every size read the whole table.
CREATE INDEX IF NOT EXISTS cadastro_tamanhocaracteristica_caracteristica ON cadastro_tamanhocaracteristica (codigo_caract);
