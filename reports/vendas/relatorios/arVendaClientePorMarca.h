#pragma once
// Clients by brand: one block per brand sold in the period
// (arVendaClientePorMarca) with the brand's totals and its clients under it
// (arSubVendaClientePorMarca). The layout reads its own rows: the brands at
// data initialisation, then one mapper call per brand while the report runs,
// which gives the brand's totals and its clients together.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>

class cDPFiltrosVendas;
class cDPRelatorio;
class cIMapRelatoriosVenda;

class arSubVendaClientePorMarca : public cLayoutRelatorio {
public:
    arSubVendaClientePorMarca();
    std::shared_ptr<rt::Collection> colVendas;  // cDPRelatorioVendaItem, "1" ... "n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
};

class arVendaClientePorMarca : public cLayoutRelatorio {
public:
    arVendaClientePorMarca();
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPFiltrosVendas> DPFiltros;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    std::shared_ptr<cIMapRelatoriosVenda> mapa_;
    std::shared_ptr<rt::Collection> marcas_;
    CursorChaveado cursor_;
};
