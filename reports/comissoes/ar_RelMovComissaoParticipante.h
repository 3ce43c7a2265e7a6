#pragma once
// The participants' commission report of a period: one group per
// participant (or per product, as the request's presentation says; manual
// adjustments always under their participant), its lines with the sale, the
// participant's commission and its share of the sale, the group's totals,
// the report's totals, and below them the sales that earned no commission,
// grouped by seller, when the request carries any.
//
// The share of a line is the commission over the sale only for a sale above
// 0 (returns and adjustments show 0,00); the group's share is the engine's
// ratio of the group's two sums, so an adjustment alone gives 0,00.
//
// The lines are the request's stream from the mapper's cursor (taken off
// the request, each line made as it prints and let go), or, without one,
// its Itens; every total is a footer's, summed by the engine as it prints.
// The sales without commission stream the same way from a cursor of their
// own (linhasNaoComissionadas, its count telling whether they print), or
// come from VendasNaoComissionadas.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoRelComissaoParticipante;

class ar_VendaNaoComissionada : public cLayoutRelatorio {
public:
    ar_VendaNaoComissionada();

    // dtoRelVendaNaoComissionada as they stream (taken off at the start), or
    // the collection.
    std::shared_ptr<LinhasRelatorio> linhas;
    std::shared_ptr<rt::Collection> colecao;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    CursorChaveado cursor_;
    std::string grupo_;
};

class ar_RelMovComissaoParticipante : public cLayoutRelatorio {
public:
    ar_RelMovComissaoParticipante();

    std::shared_ptr<dtoRelComissaoParticipante> dtoRelatorio;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    // Lines that stopped coming leave the sales without commission unread:
    // the report will not be shown.
    void Format(rpt::Section& section) override;
    void ReportEnd() override;

    CursorChaveado cursor_;
    std::shared_ptr<LinhasRelatorio> linhas_;  // the stream the cursor walks, if any
    std::string grupo_;
};
