#pragma once
// Contract of cMapRelatoriosEstoquePorGrade (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosEstoquePorGrade. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPEmpresas;
class cDPEstoqueGrade;

class cIMapRelatoriosEstoquePorGrade : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGrade(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
        return nullptr;
    }
    // The same grids, each grid's lines (Linhas) read from a cursor of its
    // own as the grid prints, its Itens left empty. Without a cursor of its
    // own, the collection.
    virtual std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGradeEmFluxo(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
        return ObterRelatorioEstoquePorGrade(dtDataRelatorio, strOrdem, strNomeempresa, DPEmpresa, strTabelaFiltro,
                                             strEstoque, strFiltros, colProdutos);
    }
    virtual std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGrade(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
        return nullptr;
    }
    // The same products read from a cursor as they print (Produtos), Grades
    // left empty. Without a cursor of its own, the collection.
    virtual std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) {
        return ObterRelatorioAnaliticoEstoquePorGrade(dtDataRelatorio, strOrdem, strMostraPreco, strNomeempresa,
                                                      DPEmpresa, strTabelaFiltro, strEstoque, strFiltros, colProdutos);
    }
};
