#pragma once
// The ABC(D) curve's layout: the rows the calculation put into the request
// (one dynamic object per product, in rank order, streamed or made), grouped by class with the
// class totals and the report's totals. With the stock shown, the last
// column holds the stock quantity, widened over the %Geral column, which is
// hidden with the percentage totals.

#include <reports/cLayoutRelatorio.h>

#include <memory>

class dtoTelaRelCurvaABCD;

class ar_curvaabcprodutos : public cLayoutRelatorio {
public:
    ar_curvaabcprodutos();

    // Set by the screen before the preview; the screen keeps it.
    std::shared_ptr<dtoTelaRelCurvaABCD> dtoTelaCurvaAVC;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    CursorChaveado cursor_;
};
