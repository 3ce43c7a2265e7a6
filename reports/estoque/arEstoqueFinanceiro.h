#pragma once
// The stock value layouts: per product its quantity, unit and total cost,
// sale price and total value, every number in the stock quantity mask
// (strCasasDecimais), money columns too. Under a product its stock-address
// balances with their value (arEstoqueFinanceiroEnderecos).
//
// - arEstoqueFinanceiro: the plain list ("Custo Unt."), running sums of the
//   five number columns in the "Total" footer.
// - arEstoqueFinanceiroAgrupado: one band per group with its products
//   (arEstoqueFinanceiroAgrupadoDetalhe, "Custo Unit.") and its "Total";
//   "Total Geral" sums the groups.

#include <reports/estoque/cLayoutEstoque.h>

#include <memory>
#include <string>

class cLayoutEstoqueFinanceiro : public cLayoutEstoque {
public:
    using cLayoutEstoque::cLayoutEstoque;
    std::string strTipoPreco;
};

class arEstoqueFinanceiro : public cLayoutEstoqueFinanceiro {
public:
    arEstoqueFinanceiro();
    // The items as the mapper streams them; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
    double somas_[5] = {};
};

class arEstoqueFinanceiroAgrupado : public cLayoutEstoqueFinanceiro {
public:
    arEstoqueFinanceiroAgrupado();
    // The groups as the mapper streams them, each with its items in its
    // Linhas; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream and its last group's list too
    CursorChaveado cursor_;
    double somas_[5] = {};
};

class arEstoqueFinanceiroAgrupadoDetalhe : public cLayoutEstoqueFinanceiro {
public:
    arEstoqueFinanceiroAgrupadoDetalhe();
    // The group's items as they stream; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

// "Preço Lista" over the unit value for "Atacado" and "Varejo", "Preço
// Custo" for any other price kind.
class arEstoqueFinanceiroEnderecos : public cLayoutEstoqueFinanceiro {
public:
    arEstoqueFinanceiroEnderecos();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};
