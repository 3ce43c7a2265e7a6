#pragma once
// One product of the stock-value report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEstoqueFinanceiroItem : public rt::Object {
public:
    double CustoUnitario = 0;
    std::string Codigo;
    std::string Descricao;
    std::string Unidade;
    double Qtd = 0;
    double VlrUnitario = 0;  // the price of the chosen TipoValor
    double VlrTotal = 0;
    std::shared_ptr<rt::Collection> Enderecos = std::make_shared<rt::Collection>();  // cDPSaldoEnderecoEstoque
    double CustoTotal = 0;
};
