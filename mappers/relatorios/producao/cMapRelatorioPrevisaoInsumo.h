#pragma once
// The raw-material forecast: for every raw material the pending production
// orders of a period still need (raw-material lines launched, and the
// components of the composition stages not launched yet), the quantity
// needed, the stock and the minimum stock, with the orders that need it;
// the four lookups of its filter (products, suppliers, brands, groups) and
// the company of the printout's header. Only reads. Each operation holds a
// level of the shared connection for its own length.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPrevisaoInsumo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ado {
class Recordset;
}
class cDPPrevisaoInsumos;

class cMapRelatorioPrevisaoInsumo : public cMapeador, public cIMapPrevisaoInsumo {
public:
    cMapRelatorioPrevisaoInsumo();

    // Every call builds a collection of its own; nothing after a failure.
    std::shared_ptr<rt::Collection> ObterPrevisaoInsumos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) override;
    // The lookups by Campo ("Codigo" or a text field) and Criterio
    // ("Igual", "Maior", "Menor" on the code; "Igual", "Contem", "Inicia",
    // "Termina" on the text) over Condicao. A word the field does not take,
    // or a supplier code that is no number, is refused (reported): nothing.
    std::shared_ptr<rt::Collection> ObterProdutos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) override;
    std::shared_ptr<rt::Collection> ObterFornecedores(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) override;
    std::shared_ptr<rt::Collection> ObterMarcas(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) override;
    std::shared_ptr<rt::Collection> ObterGrupos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) override;
    // An empty company when there is no row of that code.
    std::shared_ptr<cDPEmpresas> ObterDadosEmpresa(int32_t& lngCodigoEmpresa) override;

private:
    // One lookup's registration: its code column and how the code is
    // compared, its text columns by Campo word ("" for any other word than
    // "Codigo"; a registration without "" takes only the words it names).
    struct Cadastro {
        std::string tabela;
        std::string colunaCodigo;
        cCondicao::Comparacao comparacaoCodigo;
        std::vector<std::pair<std::string, std::string>> textos;
        std::string colunas;
    };

    // The conditions on the order line MI every branch shares (kind, stage
    // and order status, period, order numbers), and those on the branch's
    // raw material: materiaPrima is its column (the order line's or the
    // composition's component), P its produto, TM its brand, GP its group.
    std::string ObterCondicoesPedido(const cDPFiltroRelatorioPrevisaoInsumo& filtro) const;
    std::string ObterCondicoesFiltro(const cDPFiltroRelatorioPrevisaoInsumo& filtro,
                                     const std::string& materiaPrima) const;
    std::string ObterSqlNecessidadeInsumos(const cDPFiltroRelatorioPrevisaoInsumo& filtro) const;
    std::string ObterSqlPedidosInsumo(const cDPFiltroRelatorioPrevisaoInsumo& filtro,
                                      const std::string& materiaPrima) const;
    std::shared_ptr<rt::Collection> PreencherPrevisaoInsumos(const cDPFiltroRelatorioPrevisaoInsumo& filtro, int casas);
    std::shared_ptr<cDPPrevisaoInsumos> CriarItemPrevisao(ado::Recordset& rs, int casas) const;
    void AdicionarSubItemPrevisao(cDPPrevisaoInsumos& item, ado::Recordset& rs) const;
    // The decimal places of the stock display mask (4 when the parameters
    // cannot be read, at most 4).
    int CasasDoEstoque();

    // The lookup's one query, under a level of its own.
    std::shared_ptr<rt::Collection> Pesquisa(const cDPFiltroRelatorioPrevisaoInsumo* filtro, const Cadastro& cadastro,
                                             const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche);
    // Raises (the lookup is refused) for a word the field does not take.
    static std::shared_ptr<cCondicao> CondicaoDaPesquisa(const cDPFiltroRelatorioPrevisaoInsumo& filtro,
                                                         const Cadastro& cadastro);
};
