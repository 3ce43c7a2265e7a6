#pragma once
// The issued service-invoice report: the master is handed the header and
// the filters, opens the invoices of the period (one client or all) from
// the service-invoice mapper's cursor when its data starts and hands them,
// as they are read, to one of its two blocks, "Analítico" (number, issue, client, taxes and the service
// text) or "Sintético" (the client's document and phone, the number of
// invoices). Every amount "##,###,##0.00"; the totals are the footer's
// sums, so no invoice is read twice.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <initializer_list>
#include <memory>
#include <string>

class cDPFiltrosServico;
class cDPRelatorio;

class arNFSesEmitidas : public cLayoutRelatorio {
public:
    arNFSesEmitidas();
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPFiltrosServico> DPFiltros;
    // Whether the last run's invoices did not come whole: they stopped
    // before the last, or the statement failed before the first (its pages
    // are then not the report).
    bool Interrompida() const noexcept { return interrompida_; }

private:
    void DataInitialize() override;
    void ReportEnd() override;
    std::shared_ptr<LinhasRelatorio> notas_;
    bool interrompida_ = false;
    bool naoAbriu_ = false;
};

// What the two blocks share: the walk over the invoices, those streamed
// (linhas) or, without them, colItens keyed "1" ... "n".
class cSubNFSesEmitidas : public cLayoutRelatorio {
public:
    std::shared_ptr<rt::Collection> colItens;
    std::shared_ptr<LinhasRelatorio> linhas;

protected:
    using cLayoutRelatorio::cLayoutRelatorio;
    struct Coluna {
        const char* campo;
        const char* legenda;
        int left, width;
        const char* formato;  // an amount's aligns right
    };
    // The headings in the group header, the boxes in the detail.
    static void Colunas(rpt::Section& gh, rpt::Section& d, std::initializer_list<Coluna> colunas);
    // A total of the group footer over a detail field.
    static rpt::TextBox& Total(rpt::Section& gf, const char* nome, const char* campo, int left, int width,
                               rpt::SummaryType tipo = rpt::SummaryType::Sum);
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
};

class arNFSesEmitidasAnalitico : public cSubNFSesEmitidas {
public:
    arNFSesEmitidasAnalitico();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
};

class arNFSesEmitidasSintetico : public cSubNFSesEmitidas {
public:
    arNFSesEmitidasSintetico();

    // The taker's document in the CNPJ mask when longer than 13
    // characters, else in the CPF mask.
    static std::string MascaraDocumento(const std::string& documento);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
};
