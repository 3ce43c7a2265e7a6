#pragma once
// Prints the stock by size-and-colour grid for the host: checks the list of
// codes against the filter mode, asks the grid stock data service for the
// synthetic or analytic data and shows the shared instance of
// ar_EstoqueGrades modal. The service stays in the object for the next
// call. The answer is empty in every case.
//
// A refused list is told in an information box and nothing else happens.
// A failing service has reported why; the layout still opens, over empty
// data. Other failures are reported under " cCtrlRelatoriosGrade - ImprimeActive".

#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cICtrlRelatoriosGrade.h>

#include <memory>
#include <string>

class cIMapRelatoriosEstoquePorGrade;

class cCtrlRelatoriosGrade : public cICtrlRelatoriosGrade {
public:
    rt::Variant ImprimeActive(rt::Date& dtDataRelatorio, std::string& strOrdem, uint8_t& chkAnalitico,
                              std::string& strNomeempresa, std::shared_ptr<cDPEmpresas>& DPEmpresas,
                              uint8_t& optReferencia, std::string& TabelaFiltro, std::string& strMostraPreco,
                              std::string& strEstoque, std::string& strFiltros,
                              std::shared_ptr<rt::Collection>& colProdutos, std::string& strFiltrosTela) override;

    // Why the list does not fit the filter mode, in the order the checks
    // run; empty when it fits. Items compare as text.
    static std::string VerificaLista(const std::string& strFiltros, const std::string& TabelaFiltro,
                                     const rt::Collection* colProdutos);

private:
    std::unique_ptr<cCrdRelatorios> criador_;
    std::shared_ptr<cIMapRelatoriosEstoquePorGrade> mapa_;
};
