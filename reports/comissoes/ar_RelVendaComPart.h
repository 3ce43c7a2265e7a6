#pragma once
// Sales by commission participant: one block per invoiced sale carrying
// commission (invoice number, date, client), the sale's supplier lines
// beside it (sold value, the commission percentage and what it gives) and
// its participants below it (each with its registered percentage and its
// commission). The sales and their supplier lines come in the same order;
// a sale's sub-layouts are made anew for it, so nothing of one sale shows
// under the next.
//
// A supplier line whose percentage is not above 0 gives a commission of 0.

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>

class cLinhaVendaComissao;
class dtoRelVendasComissao;

// The supplier lines of one sale (cObjetoDinamico: "NomeFornecedor",
// "Valor", "Percentual").
class ar_SubRelParForn : public cLayoutRelatorio {
public:
    ar_SubRelParForn();

    std::shared_ptr<rt::Collection> colForn;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t linha_ = 0;
};

// The participants of one sale (cDPParticipantesVenda).
class ar_subRelVendaComPart : public cLayoutRelatorio {
public:
    ar_subRelVendaComPart();

    std::shared_ptr<rt::Collection> colPart;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t linha_ = 0;
};

class ar_RelVendaComPart : public cLayoutRelatorio {
public:
    ar_RelVendaComPart();

    std::shared_ptr<dtoRelVendasComissao> dtoRelVendaCom;  // its header lines, and its sales without linhas
    std::shared_ptr<LinhasRelatorio> linhas;  // the sales as the mapper streams them

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Format(rpt::Section& secao) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
    std::shared_ptr<cLinhaVendaComissao> venda_;  // the sale printing
};
