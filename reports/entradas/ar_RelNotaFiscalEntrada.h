#pragma once
// The incoming-invoice report: the invoices (and the returns to suppliers)
// the request holds (its Linhas as they stream from the mapper, each made
// and released as it prints, else its NotasFiscais), grouped by supplier or by billing form ("Agrupador"),
// one line per invoice with its dates, average term and values, the sums of
// each group in its footer and the grand sums in the report footer. In the
// "Analítico" presentation each invoice line is followed by its items
// (ar_SubRelNFEntradaItens, with their own sums); in "Sintético" by nothing.
// An empty request says "Não há dados a serem exibidos!" and previews an
// empty report.
//
//     auto l = rpt::New<ar_RelNotaFiscalEntrada>();
//     pedido->Linhas = linhas;    // or NotasFiscais already read
//     l->dtoRelatorio = pedido;
//     MostraSeInteiro(l, linhas, ui::Modality::Modeless);

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>

class dtoRelatorioEntrada;

class ar_SubRelNFEntradaItens : public cLayoutRelatorio {
public:
    ar_SubRelNFEntradaItens();
    // The invoice's items (dtoRelNotaFiscalEntradaItem), read by position.
    std::shared_ptr<rt::Collection> colItens;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

class ar_RelNotaFiscalEntrada : public cLayoutRelatorio {
public:
    ar_RelNotaFiscalEntrada();
    std::shared_ptr<dtoRelatorioEntrada> dtoRelatorio;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    void Terminate() override;
    CursorChaveado cursor_;
    bool apresentaItens_ = false;
};
