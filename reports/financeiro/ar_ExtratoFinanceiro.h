#pragma once
// The financial statement of one person: the person's block from the first
// title, one line per title (open "P", partly paid "PA", settled "B") with
// its amounts, interest and origin, the running balance, under a settled
// title its observation and its payment lines when asked, and the totals
// of overdue and not-yet-due balances.
//
// Overdue open lines and lost titles print red, credit titles green (a
// lost credit title ends red). The payment lines are read on the request's
// side: payables for a supplier, receivables otherwise.

#include <reports/cLayoutRelatorio.h>

#include <rt/Currency.h>
#include <rt/Date.h>

#include <memory>
#include <string>

class dtoExtratoFinanceiro;

class ar_ExtratoFinanceiro : public cLayoutRelatorio {
public:
    ar_ExtratoFinanceiro();

    std::shared_ptr<dtoExtratoFinanceiro> dtoTelaExtratoFin;

    static constexpr int32_t Vermelho = 255;
    static constexpr int32_t Verde = 128 * 256;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Format(rpt::Section& secao) override;
    void ReportEnd() override;
    void RedimensionaLinha();
    void ApresentaDadosPgto();

    int32_t posicao_ = 0;
    rt::Currency saldo_;  // the running balance, shown in the field "Saldo"
    bool detalhes_ = false;
    int32_t idFinanceiro_ = 0;
    int32_t empresa_ = 0;
    rt::Date dataPagamento_;
    std::string observacao_;
};
