-- A grade of sizes (a size scale of a category), registered by the grid
-- registration of the store.
CREATE TABLE cad_grade (
    grade_id         integer PRIMARY KEY,
    grade_descricao  varchar(60),
    categoria        varchar(60)
);
