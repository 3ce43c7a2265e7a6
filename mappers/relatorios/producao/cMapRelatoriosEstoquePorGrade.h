#pragma once
// The stock of the products sold in sizes and colours (grid products): the
// synthetic form lists, grade by grade, every product with its stock per
// size and colour; the analytic form lists every grid product with its
// sizes and colours, their quantities and values, and the product's
// totals. The stock of a size is the stock of the product's own colour x
// size in the report's company. Only reads; no level of its own on the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosEstoquePorGrade.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapRelatoriosEstoquePorGrade : public cMapeador, public cIMapRelatoriosEstoquePorGrade {
public:
    cMapRelatoriosEstoquePorGrade();

    // Every call builds a result of its own; nothing after a failure.
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGrade(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) override;
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGrade(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) override;

private:
    // The product list's restriction, as the two operations receive it.
    struct Filtro {
        std::string tabela;                // "PRT" product codes, "GRP" product-group codes
        std::string filtros;               // "SELEC", "OMIT", "INIFIN", "TODOS"
        std::string ordem;                 // "ALFA", "NUMERIC"
        std::vector<std::string> codigos;  // the list's non-blank codes, in order
    };

    std::string ObtenhaGrades(int32_t empresa) const;
    // The grid products reached from grid movement lines (of that grade when
    // grade is not 0), restricted by the list and ordered.
    std::string ObtemSqlProdutos(int32_t grade, const Filtro& filtro);
    // The lowest and the highest subcode of the two listed products, in
    // that order whichever was listed first; raises when fewer than two
    // products are found.
    std::pair<int32_t, int32_t> ObtemSubCodigoProduto(const std::string& primeiro, const std::string& segundo);
    std::string ObtemTamanhosProduto(const std::string& produto) const;
    // The stock in the company of the product's colour x size (size and
    // colour codes), within that grade when grade is not 0.
    std::string ObtemSqlQuantidade(const std::string& produto, int32_t tamanho, int32_t cor, int32_t grade,
                                   int32_t empresa) const;
    double Quantidade(const std::string& produto, int32_t tamanho, int32_t cor, int32_t grade, int32_t empresa);
    static bool Listado(const std::string& estoque, double quantidade);
    static Filtro LeFiltro(const std::string& tabela, const std::string& filtros, const std::string& ordem,
                           const std::shared_ptr<rt::Collection>& codigos);
};
