#pragma once
// What the stock position and the stock value reports share, written once:
// the grouping query by supplier, product group or brand, the conditions of
// the four code lists of the filter, the IN list of one code list (also
// used by the stock-address movement report), the detail query's group,
// quantity and activity conditions with its order, and the walk that turns
// each grouping row into a group kept only when it got an item.
//
// Every step traps its own failure, reported as "<class> - <step>", and
// answers an empty text or no collection.

#include <mappers/frame/cMapeador.h>

#include <domain/relatorios/LinhasRelatorio.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cDPFiltrosEstoque;

class cMapRelatorioEstoque : public cMapeador {
public:
    // " AND coluna IN('a','b') ": each code of the collection, in its order,
    // as a quoted literal; "" for an empty collection.
    static std::string ObterColecao(std::string_view coluna, const std::shared_ptr<rt::Collection>& colecao);

    // What a streamed row tells of its group: its place among the groups
    // that have an item, how many such groups there are, its items' count,
    // its code and text, and the sums asked of the server, in their order.
    struct GrupoDaLinha {
        int32_t posicao = 0, grupos = 0, itens = 0;
        std::string codigo, descricao;
        std::vector<double> somas;
    };
    using FazItem = std::function<rt::ObjectPtr(ado::Recordset& linha)>;
    using FazGrupo = std::function<rt::ObjectPtr(const GrupoDaLinha& grupo, std::shared_ptr<LinhasRelatorio> itens)>;

protected:
    explicit cMapRelatorioEstoque(std::string nomeClasse) : cMapeador(std::move(nomeClasse), Nivel::Nenhum) {}

    // The grouping rows (codigo, descricao) for the filter's Agrupador; ""
    // for a word that is no grouping.
    std::string ObterSQLAgrupamento(const cDPFiltrosEstoque& filtro);
    // The conditions of Fornecedores, Marcas, Produtos and Grupos, each
    // starting with " AND "; "" when all four are empty.
    std::string ObterFiltrosColecoes(const cDPFiltrosEstoque& filtro);

    // The FROM, WHERE and ORDER BY of a detail query: produto PRO left-joined
    // to estoque EST, the group's condition (none: every product with a
    // code), the quantity and activity conditions, the code lists and the
    // order by sub-code ("Numérica") or by description.
    // juncao (" LEFT JOIN ...") follows the stock's join and condicao
    // (" AND ...") the code lists.
    std::string CorpoDetalhe(const cDPFiltrosEstoque& filtro, const std::string* codigoGrupo,
                             std::string_view juncao = {}, std::string_view condicao = {});

    // A grouping row as the one statement of every group's details takes it:
    // its place in the grouping's order, its code and its text.
    struct GrupoListado {
        int32_t ordem;
        std::string codigo, descricao;
    };
    // The detail queries of the groups as one: for each group, the products
    // its own detail query (CorpoDetalhe with its code) gives, with colunas,
    // the group's grupo_ordem, grupo_codigo and grupo_descricao and the
    // detail's order as ordem_item; juncao and condicao as in CorpoDetalhe.
    // No ORDER BY: the caller orders by grupo_ordem, ordem_item. "" for no
    // group.
    std::string DetalheDosGrupos(const cDPFiltrosEstoque& filtro, const std::vector<GrupoListado>& grupos,
                                 std::string_view colunas, std::string_view juncao, std::string_view condicao);

    // The groups of the filter's grouping that have an item, made as the
    // layout reads them from one cursor of every group's items in the
    // grouping's order (DetalheDosGrupos with colunas, juncao and condicao):
    // grupo makes a group from its first item's row, handed the walk of its
    // items (each made by item), with its count and somas (aggregates over
    // the detail's columns, "sum(...)") summed by the server over the same
    // statement, so they are known before the group's first item prints. A
    // group's items its layout did not read are passed over for the next.
    // Nothing when the grouping query failed or the word is no grouping; an
    // empty walk when no group is listed.
    std::shared_ptr<LinhasRelatorio> GruposEmFluxo(const cDPFiltrosEstoque& filtro, std::string_view colunas,
                                                   std::string_view juncao, std::string_view condicao,
                                                   const std::vector<std::string>& somas, FazItem item,
                                                   FazGrupo grupo);

    // The rows of a query as a copy of their own (the manager's recordset
    // closed), so further queries may run while they are walked; nothing
    // when the query failed (the manager has reported it).
    std::shared_ptr<ado::Recordset> Linhas(std::string_view sql);

    // The items of a detail query: each row (of a copy) handed to preenche,
    // whose item, when it gives one, is added to itens under the next key.
    // Nothing when the text is empty or the query failed.
    std::shared_ptr<rt::Collection> ItensDasLinhas(std::string_view sql, std::shared_ptr<rt::Collection> itens,
                                                   const std::function<rt::ObjectPtr(ado::Recordset& linha)>& preenche);

    // ObterItensAgrupadores: the groups of the grouping query, keyed "1",
    // "2", … in row order, each with Codigo and Descricao from its row and
    // handed to preencheItens, kept when that answers a number of items
    // above 0 (so the keys stay consecutive). preencheItens answers -1 for a
    // failed detail query: then, as for a failed grouping query, nothing.
    template <class Grupo>
    std::shared_ptr<rt::Collection> Agrupa(const cDPFiltrosEstoque& filtro,
                                           const std::function<int32_t(Grupo& grupo)>& preencheItens) {
        return Protege("ObterItensAgrupadores", std::shared_ptr<rt::Collection>(),
                       [&]() -> std::shared_ptr<rt::Collection> {
                           const std::string sql = ObterSQLAgrupamento(filtro);
                           if (sql.empty()) return nullptr;
                           auto linhas = Linhas(sql);
                           if (!linhas) return nullptr;
                           auto grupos = std::make_shared<rt::Collection>();
                           for (; !linhas->Eof(); linhas->MoveNext()) {
                               auto grupo = std::make_shared<Grupo>();
                               grupo->Codigo = TextoDaLinha(*linhas, "codigo");
                               grupo->Descricao = TextoDaLinha(*linhas, "descricao");
                               const int32_t itens = preencheItens(*grupo);
                               if (itens < 0) return nullptr;
                               if (itens > 0) grupos->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant(std::to_string(grupos->Count() + 1)));
                           }
                           return grupos;
                       });
    }

private:
    static std::string TextoDaLinha(ado::Recordset& linhas, std::string_view coluna);
    std::string CondicaoGrupo(const cDPFiltrosEstoque& filtro, const std::string& codigo);
};
