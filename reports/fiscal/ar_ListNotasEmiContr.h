#pragma once
// The ICMS listings of the invoices to taxpayer clients: one line per
// invoice, CFOP and ICMS rate, with the products' total and the ICMS
// figures, and the grand totals under "Total Geral....:".
// ar_ListNotasEmiContr prints the ICMS base; ar_ListCredOutorgado the
// granted credit instead, the base times the request's percentage over 100,
// unrounded until it prints, under the caption "Cd.Out<percentage>%".
// The lines stream from the mapper's cursor as they print; the grand totals
// are the footer's sums.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoTelaListMovSaidas;

class cListagemContribuinte : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoTelaListMovSaidas> dtoTelaListSaidas;
    // The lines of its last run did not come whole: they stopped before the
    // last one, or the statement failed before the first.
    bool Interrompida() const noexcept { return interrompida_; }

protected:
    cListagemContribuinte(std::string nome, std::string titulo, bool credito);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    std::string titulo_;
    bool credito_;
    bool interrompida_ = false;
    bool naoAbriu_ = false;
    std::shared_ptr<LinhasRelatorio> linhas_;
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
