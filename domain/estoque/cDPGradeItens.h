#pragma once
// One product line of a grid report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPGradeItens : public rt::Object {
public:
    double QuantidadeTotal = 0;  // over the grid
    std::string Categoria;  // the grid category, such as the size scale
    int32_t CodigoProduto = 0;
    std::string DescricaoProduto;
    std::string ReferenciaProduto;
    std::string CorProduto;
    std::string MarcaProduto;
    std::string TamanhoProduto;
    double PrecoAtacado = 0;
    double PrecoVarejo = 0;
    double QuantidadeProduto = 0;  // in this colour and size
};
