#pragma once
// One group of the stock-value report; the mapper sets the sums.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEstoqueFinanceiroAgrupador : public rt::Object {
public:
    double CustoUnitarioTotal = 0;
    std::string Codigo;
    std::string Descricao;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPEstoqueFinanceiroItem
    double QtdTotal = 0;
    double VlrUnitarioTotal = 0;
    double VlrTotalGeral = 0;
    double CustoGeralTotal = 0;
};
