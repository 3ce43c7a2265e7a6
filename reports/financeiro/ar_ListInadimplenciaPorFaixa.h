#pragma once
// Overdue receivables by age band: one line per band of the chosen set
// (its dates, days, number of titles and balance, and each one's share of
// all bands), the grand totals in the report footer. The last band is open
// towards the past: it prints no end date and no day count.
//
// With no overdue title at all the shares print 0,00% rather than failing
// on the division.

#include <reports/cLayoutRelatorio.h>

#include <rt/Currency.h>

#include <cstdint>
#include <memory>

class cDPFaixaPeriodoInadimplencia;

class ar_ListInadimplenciaPorFaixa : public cLayoutRelatorio {
public:
    ar_ListInadimplenciaPorFaixa();

    std::shared_ptr<cDPFaixaPeriodoInadimplencia> DPFaixaPeriodo;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;

    CursorChaveado cursor_;
    int32_t totalTitulos_ = 0;
    rt::Currency totalValor_;
};
