#pragma once
// The stock-by-grid printout the host asks for (cCtrlRelatoriosGrade of
// Gastiq, "Gastiq.cCtrlRelatoriosGrade"). Creatable: every member does
// nothing and answers the empty value of its result.
//
// The arguments are the host's, by reference: the report date and product
// order ("ALFA", "NUMERIC"), the analytic switch, the company name and the
// company, the reference switch, what the list holds ("PRT" products, "GRP"
// product groups), the price kind ("ATAC", "VAR", other: none), the sizes
// included ("COM", "SEM", "TODOS"), the filter mode ("TODOS", "INIFIN",
// "SELEC", "OMIT"), the list of codes and the filter summary printed.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

class cDPEmpresas;

class cICtrlRelatoriosGrade : public virtual rt::Object {
public:
    virtual rt::Variant ImprimeActive(rt::Date& dtDataRelatorio, std::string& strOrdem, uint8_t& chkAnalitico,
                                      std::string& strNomeempresa, std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                      uint8_t& optReferencia, std::string& TabelaFiltro,
                                      std::string& strMostraPreco, std::string& strEstoque, std::string& strFiltros,
                                      std::shared_ptr<rt::Collection>& colProdutos, std::string& strFiltrosTela) {
        return {};
    }
};
