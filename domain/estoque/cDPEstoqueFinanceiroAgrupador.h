#pragma once
// One group of the stock-value report; the mapper sets the sums.

#include <memory>
#include <string>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEstoqueFinanceiroAgrupador : public rt::Object {
public:
    double CustoUnitarioTotal = 0;
    std::string Codigo;
    std::string Descricao;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPEstoqueFinanceiroItem
    // When the mapper streams the report: the group's items as they print,
    // Itens left empty; readable while the group prints, and only then.
    std::shared_ptr<LinhasRelatorio> Linhas;
    double QtdTotal = 0;
    double VlrUnitarioTotal = 0;
    double VlrTotalGeral = 0;
    double CustoGeralTotal = 0;
};
