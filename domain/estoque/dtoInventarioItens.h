#pragma once
// One product line of the inventory book.

#include <string>

#include <rt/Object.h>

class dtoInventarioItens : public rt::Object {
public:
    std::string Classificacao;  // the fiscal classification
    std::string Codigo;
    std::string Descricao;
    std::string Unidade;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double ValorTotal = 0;  // set by the mapper to Quantidade times ValorUnitario
};
