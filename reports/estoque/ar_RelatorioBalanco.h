#pragma once
// The stock-taking report: for one stock-taking of the store, every counted
// product with its stock before the count, the count (the stock before plus
// the difference) and the difference, in the store's stock format; grouped
// by product group ("code - name") or brand, each group closed by its number
// of items, or in one group. The request's stock-taking holds the items the
// controller loaded, or the mapper streams;
// they print in their order.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoRelBalanco;
// The request's type under a name of its own: the layout's property bears
// the type's name.
using RequisicaoBalanco = dtoRelBalanco;

class ar_RelatorioBalanco : public cLayoutRelatorio {
public:
    ar_RelatorioBalanco();

    std::shared_ptr<RequisicaoBalanco> dtoRelBalanco;
    // The items as the mapper streams them; without them, the request's
    // stock-taking's items.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    CursorChaveado cursor_;
    std::string formato_;
};
