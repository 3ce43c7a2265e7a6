#pragma once
// General sales: the products of a recordset built by its caller, with
// stock, sold quantity and sold value net of returns, optionally grouped by
// supplier with a subtotal each, and the report's totals with the number of
// products printed. Only the rows marked "V" print; a Null figure counts as 0.
//
// The rows come either as a recordset, walked by its row count, or as they
// stream from the sales report mapper (linhas: each row a cDPLinhaVendaGeral,
// the recordset's columns), one held while it prints: the subtotals and totals are
// the engine's summaries, printed after their rows, so nothing is read back.

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ado {
class Recordset;
}
class cDPLinhaVendaGeral;
class dtoRelVendaGeral;

class ar_relatorio_vendas_geral : public cLayoutRelatorio {
public:
    ar_relatorio_vendas_geral();
    std::shared_ptr<ado::Recordset> rsVendaGeral;
    std::shared_ptr<dtoRelVendaGeral> dtoVendaGeral;
    // The rows as they stream; when set, rsVendaGeral is not read.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    void Terminate() override;
    void PreencheLinha(const cDPLinhaVendaGeral& linha);
    CursorChaveado cursor_;
    int32_t linha_ = 0;
    std::string fornecedor_;  // the supplier key last printed
};
