#pragma once
// The PIS/COFINS report: the header, then the outgoing-invoice items
// ("NOTAS SAIDAS") above the incoming ones ("NOTAS ENTRADAS"), each line
// an invoice, product, CFOP and CST pair with its rates and values. Grouped
// by NCM, every NCM code heads its own group and totals in both sections,
// and the column after the invoice number shows the CFOP instead of the
// NCM. The rows are the request's: each side's stream from its mapper's
// cursor, its row objects made as they print and let go (the sub-layout
// takes the stream off the request), or, without one, its collection.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class dtoRelPisCofins;
// The request's type, under a name of its own: the layouts' property bears
// the type's name.
using RequisicaoPisCofins = dtoRelPisCofins;

class cSubRelPisCofins : public cLayoutRelatorio {
public:
    std::shared_ptr<RequisicaoPisCofins> dtoRelPisCofins;

protected:
    cSubRelPisCofins(std::string nome, std::string titulo, bool saidas);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    bool saidas_;
    bool agrupado_ = false;
    CursorChaveado cursor_;
};

class ar_SubRelPisCofinsSaida : public cSubRelPisCofins {
public:
    ar_SubRelPisCofinsSaida();
};

class ar_SubRelPisCofinsEntrada : public cSubRelPisCofins {
public:
    ar_SubRelPisCofinsEntrada();
};

class ar_RelPisCofins : public cLayoutRelatorio {
public:
    ar_RelPisCofins();

    std::shared_ptr<RequisicaoPisCofins> dtoRelPisCofins;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void ReportEnd() override;
};
