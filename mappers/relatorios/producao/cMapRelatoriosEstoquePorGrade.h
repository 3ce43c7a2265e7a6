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

class cDPDetGrade;

#include <cstdint>
#include <functional>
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
    // The grids made first (a few), each grid's lines in one statement on a
    // cursor of its own, opened as the grid prints: the lines the collection
    // holds, in its order (products of equal name or subcode by code, a list
    // without order by code).
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGradeEmFluxo(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) override;
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGrade(
        rt::Date& dtDataRelatorio, std::string& strOrdem, std::string& strMostraPreco, std::string& strNomeempresa,
        std::shared_ptr<cDPEmpresas>& DPEmpresa, std::string& strTabelaFiltro, std::string& strEstoque,
        std::string& strFiltros, std::shared_ptr<rt::Collection>& colProdutos) override;
    // The same products from one statement on a cursor of its own, opened
    // and counted here, each product made with its lines as the layout asks
    // for it, its total the server's: the products the collection holds, in
    // its order (products of equal name or subcode by code, a size's colours
    // of equal name by code).
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(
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
    // The company's grids, each filled by preenche (false: no result), with
    // the report's date and city.
    std::shared_ptr<cDPEstoqueGrade> CadaGrade(
        const rt::Date& dtDataRelatorio, const std::string& strNomeempresa, std::shared_ptr<cDPEmpresas>& DPEmpresa,
        const std::function<bool(cDPDetGrade& grade, int32_t chave, int32_t empresa)>& preenche);
    // The grid products reached from grid movement lines (of that grade when
    // grade is not 0), restricted by the list and ordered; a product without
    // a group, or whose group is not registered, among them.
    std::string ObtemSqlProdutos(int32_t grade, const Filtro& filtro);
    // The codes of those products, unordered.
    std::string ObtemCodigosProdutos(int32_t grade, const Filtro& filtro);
    // Every size and colour of the grade's products (grade 0: of every grid
    // product) with its grid's category and its stock in the company (within
    // the grade when it is not 0), as L rows.
    std::string ObtemSqlLinhas(int32_t grade, const Filtro& filtro, int32_t empresa);
    // The stock word's condition on the L rows; any other word keeps none.
    static std::string CondicaoDoEstoque(const std::string& estoque);
    // The collection's order of the lines of a table of L rows.
    static std::string OrdemDasLinhas(const Filtro& filtro, const char* tabela);
    // Every line of the grade as the synthetic form lists it (product, size
    // and colour with the stock in the company, kept by the stock word), in
    // the collection's order.
    std::string ObtemSqlLinhasDaGrade(int32_t grade, const Filtro& filtro, const std::string& estoque, int32_t empresa);
    // Every listed line of the analytic form in the collection's order, each
    // with its product's category, total and count of lines, its place
    // among them and the count of products.
    std::string ObtemSqlLinhasAnaliticas(const Filtro& filtro, const std::string& estoque, int32_t empresa);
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
