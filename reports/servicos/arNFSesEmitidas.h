#pragma once
// The issued service-invoice report: the master is handed the header and
// the filters, fetches the invoices of the period (one client or all) from
// the service-invoice mapper when its data starts and hands them to one of
// its two blocks, "Analítico" (number, issue, client, taxes and the service
// text) or "Sintético" (the client's document and phone, the number of
// invoices). Every amount "##,###,##0.00".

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

private:
    void DataInitialize() override;
    std::shared_ptr<rt::Collection> notas_;
};

// What the two blocks share: the walk over the invoices keyed "1" ... "n".
class cSubNFSesEmitidas : public cLayoutRelatorio {
public:
    std::shared_ptr<rt::Collection> colItens;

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
