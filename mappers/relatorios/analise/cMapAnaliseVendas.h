#pragma once
// The sales analysis: the sales of a period grouped by one, two or three
// nested references (client, supplier, product, seller, payment condition,
// presentation group), each group with the number of sales or the quantity
// sold, the returns, gross value, discount, net value, cost, profit and
// their percentages, and a total line per level. Each outer group is
// expanded into the next inner level by a statement of its own, restricted
// by the codes of the enclosing groups, which the mapper writes into the
// caller's references object as it descends. Reads only; no level of the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapAnaliseVendas.h>

#include <memory>
#include <string>

namespace ado {
class Recordset;
}
class cDPAnaliseVendasNivel;
class cDPAnaliseVendasReferencias;
class cDPFiltrosVendas;

class cMapAnaliseVendas : public cMapeador, public cIMapAnaliseVendas {
public:
    cMapAnaliseVendas() : cMapeador("cMapAnaliseVendas", Nivel::Nenhum) {}

    // The outermost level: one level when ReferenciaSecundaria is empty,
    // three when ReferenciaTerciaria is not, two otherwise. Nothing on
    // failure (a date text that is no date included).
    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias,
        std::shared_ptr<cDPFiltrosVendas>& DPFiltros) override;
    // One level: its items made as the layout reads them, from a cursor of
    // their own, the totals summed as each is handed. Two or three levels
    // keep the tree: a level's totals are its own statement's (a sale
    // document counts once per item of that level, not once per item under
    // it), and each item's inner level is a statement of its own.
    std::shared_ptr<cDPAnaliseVendasNivel> ObterNivelEmFluxoAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias,
        std::shared_ptr<cDPFiltrosVendas>& DPFiltros) override;

private:
    using Referencias = cDPAnaliseVendasReferencias;
    using Filtros = cDPFiltrosVendas;

    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosUmNivel(Referencias& refs, const Filtros& filtro);
    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosDoisNiveis(Referencias& refs, const Filtros& filtro);
    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosTresNiveis(Referencias& refs, const Filtros& filtro);
    // Level 2 or 3: each row's code written as that level's code, and its
    // inner level built under it.
    std::shared_ptr<cDPAnaliseVendasNivel> NivelExterno(Referencias& refs, const Filtros& filtro, int nivel);
    // The rows of a level's statement, a copy the walk owns; none when the
    // statement could not be built or failed (reported).
    std::shared_ptr<ado::Recordset> LinhasDoNivel(const Referencias& refs, const Filtros& filtro, int nivel);

    // The statement of level 1, 2 or 3 and its parts.
    std::string ObterSQL(const Referencias& refs, const Filtros& filtro, int nivel);
    std::string ObterCampos(const std::string& referencia, bool devolucao);
    std::string ObterTabelas(bool devolucao);
    std::string ObterCondicaoReferencia(const Referencias& refs, int nivel, bool devolucao);
    std::string ObterCondicoesVenda(const Referencias& refs, const Filtros& filtro, int nivel);
    std::string ObterAgrupamento(const std::string& referencia, bool devolucao);
    std::string ObterSelectDevolvidas(const Referencias& refs, const Filtros& filtro, int nivel);
    std::string ObterCondicoesDevolucao(const Referencias& refs, const Filtros& filtro, int nivel);
    std::string ObterFiltrosColecoes(const Filtros& filtro, bool devolucao);
    // 1 primary, 2 secondary, any other value tertiary.
    static const std::string& ObterReferenciaPorNivel(const Referencias& refs, int nivel);
    static const std::string& ObterCodigoPorNivel(const Referencias& refs, int nivel);
    static std::string ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& codigos);
};
