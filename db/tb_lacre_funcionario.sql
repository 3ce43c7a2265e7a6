-- The seals (tb_lacre) an employee (funcionario.codigo) holds.
CREATE TABLE tb_lacre_funcionario (
    fk_lacre        integer NOT NULL,
    fk_funcionario  integer NOT NULL,
    PRIMARY KEY (fk_lacre, fk_funcionario)
);
