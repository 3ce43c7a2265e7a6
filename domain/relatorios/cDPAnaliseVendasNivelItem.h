#pragma once
// One entry of a sales analysis level.

#include <memory>
#include <string>

#include <rt/Object.h>

class cDPAnaliseVendasNivel;

class cDPAnaliseVendasNivelItem : public rt::Object {
public:
    std::shared_ptr<cDPAnaliseVendasNivel> SubNivel;  // the next level; none on the last
    std::string Codigo;
    std::string Descricao;
    double QtdVenda = 0;
    double QtdDev = 0;
    double VlrBruto = 0;
    double VlrDesc = 0;
    double PercDesc = 0;
    double VlrLiquido = 0;
    double Custo = 0;
    double VlrLucro = 0;
    double PercLucro = 0;
    double ValorDev = 0;  // value returned
};
