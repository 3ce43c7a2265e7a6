#pragma once
// The ICMS listings of the invoices to taxpayer clients: one line per
// invoice, CFOP and ICMS rate, with the products' total and the ICMS
// figures, and the grand totals under "Total Geral....:".
// ar_ListNotasEmiContr prints the ICMS base; ar_ListCredOutorgado the
// granted credit instead, the base times the request's percentage over 100,
// unrounded until it prints, under the caption "Cd.Out<percentage>%".

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoTelaListMovSaidas;

class cListagemContribuinte : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoTelaListMovSaidas> dtoTelaListSaidas;

protected:
    cListagemContribuinte(std::string nome, std::string titulo, bool credito);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    std::string titulo_;
    bool credito_;
    std::shared_ptr<rt::Collection> linhas_;
    CursorChaveado cursor_;
};

class ar_ListNotasEmiContr : public cListagemContribuinte {
public:
    ar_ListNotasEmiContr();
};

class ar_ListCredOutorgado : public cListagemContribuinte {
public:
    ar_ListCredOutorgado();
};
