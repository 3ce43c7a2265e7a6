#pragma once
// Receivables by product group: each title split over the product groups
// of the invoice behind it (the mapper's split), listed per group with the
// group's share and the whole title, a total per group and the grand total.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoRelFinanceiro;

class arSubFinanceiroReceberGrupoProdutos : public cLayoutRelatorio {
public:
    arSubFinanceiroReceberGrupoProdutos();

    std::shared_ptr<dtoRelFinanceiro> dtoRelatorio;
    // The rows as the mapper streams them; without them, the request's Itens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
    std::string grupo_;  // the group text last printed
};
