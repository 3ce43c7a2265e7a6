#pragma once
// Sales with height and width: one row per sale of the period
// (arVendasAlturaLargura) with its items under it (arVendasAlturaLarguraItens):
// pieces, height and width of a measured item, quantity, unit price,
// discount and total in the store's formats, and per sale the running totals
// of quantity, unit price and total. Each running total is kept as the text
// shown, so it adds the shown figures (two items of 1,2345 under three stock
// decimals total 2,470).

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cDPParametrosSistema;
class cDPRelatorio;

class arVendasAlturaLarguraItens : public cLayoutRelatorio {
public:
    arVendasAlturaLarguraItens();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<rt::Collection> colItens;  // cDPVendaItem, "1" ... "n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    // The footer field's shown text read back, plus valor, shown again.
    void Acumula(const char* campo, double valor, const std::string& formato);
    CursorChaveado cursor_;
};

class arVendasAlturaLargura : public cLayoutRelatorio {
public:
    arVendasAlturaLargura();
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<rt::Collection> colVendas;  // cDPVenda, "1" ... "n"

    // The company number's mask above 11 characters, the personal number's otherwise.
    static std::string Documento(const std::string& documento);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    CursorChaveado cursor_;
};
